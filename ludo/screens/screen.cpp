/*
 * Gives Ludo's screens their common handling of clicks and messages. A click enters at
 * OnButtonClick, passes through ScreenBase and reaches the virtual OnButton, while messages go to
 * the common popup or to a label that is cleared again.
 */
#include "ludo/screens/screen.h"

#include "engine/ui/label.h"
#include "framework/look/buttons.h"
#include "ludo/screens/message_popups.h"

namespace qo::ludo::ui {
namespace {

constexpr double kErrorSeconds = 2;

}  // namespace

void Screen::Init() {
    BindButtons();
    // The click is the audio manager's.
    for (const auto& look : GetObject().GetAllInChildren<look::ButtonLook>(engine::Among::All)) {
        // A look without a Button on the same object keeps its sound.
        if (look->GetObject().Get<engine::Button>()) look->sound = {};
    }
}

void Screen::OnButtonClick(const std::string& buttonName) {
    ScreenBase::OnButtonClick(buttonName);
    OnButton(buttonName);
}

void Screen::OnButton(const std::string& buttonName) {
    if (buttonName == "Button-Back") OnBackKeyPressed();
}

void Screen::ShowMessage(const std::string& message, const Callback& onClose) {
    ScreenFactory::Instance()->Activate<CommonPopup>(message, onClose);
}

void Screen::ShowError(engine::Ref<engine::Label> label, std::string message) {
    label->SetText(std::move(message));
    // Stops the previous clearing, which would cut a newer message short: with errors at 0 and 1.5
    // seconds, the second would vanish at 2 instead of 3.5.
    errorClearing_.Stop();
    errorClearing_ = After(kErrorSeconds, [label] { label->SetText(""); });
}

}  // namespace qo::ludo::ui
