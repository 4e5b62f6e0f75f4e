/*
 * Fills the labels and swaps the button's handler before opening the panel; an empty callback
 * still removes the previous handler, so an old action cannot linger.
 */
#include "sdk/ui/kuv_popup.h"

namespace KUVSDK {

void KUVPopup::Show(const std::string& title, const std::string& message, const std::string& buttonText,
                    std::function<void()> buttonCallback, engine::Markup markup) {
    titleText->SetText(title, markup);
    messageText->SetText(message, markup);
    butonTitle->SetText(buttonText, markup);
    actionButton->Clicked.Remove(*this);
    if (buttonCallback) engine::OnClick(actionButton->GetObject(), *this, std::move(buttonCallback));
    panel->SetActive(true);
}

}  // namespace KUVSDK
