#include "chess/app/screens/common_ui.h"

namespace ReDuzur {

void CommonUI::Activate() {
    AppScreen::Activate();
    Refresh();
}

void CommonUI::OnBackKeyPressed() {
    AppScreen::OnBackKeyPressed();
    InvokeBackAction();
}

void CommonUI::InvokeBackAction() {
    // A copy, because the screen that it opens sets its own.
    if (const std::function<void()> action = backButtonAction) action();
}

void CommonUI::OnButton(const std::string& name) {
    if (name == "Back-Button") InvokeBackAction();
}

void CommonUI::Refresh() {
    summary.WatchBalance(*this);
    summary.ShowPlayer();
}

}  // namespace ReDuzur
