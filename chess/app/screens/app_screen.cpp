/*
 * Plays the click before a button's name reaches the virtual OnButton, so derived screens need no
 * sound of their own there, and wraps the factory and top-bar calls.
 */
#include "chess/app/screens/app_screen.h"

#include "chess/app/screens/common_ui.h"
#include "chess/app/screens/screens.h"
#include "chess/app/session/sounds.h"

namespace ReDuzur {

void AppScreen::OnButtonClick(Ref<Object> button) {
    PlayClick();
    OnButton(button->Name());
}

void AppScreen::Close() {
    VTools::UI::ScreenFactory::Instance()->Deactivate(this);
}

void AppScreen::SetBackAction(std::function<void()> action) {
    GetScreen<CommonUI>()->InitializeBackButtonAction(std::move(action));
}

}  // namespace ReDuzur
