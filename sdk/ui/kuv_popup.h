#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "sdk/ui/holders.h"

namespace KUVSDK {

/// The modal message with one button. It does not close itself: its button leaves the module.
class KUVPopup : public BuilderClass<KUVPopup> {
public:
    engine::Ref<engine::Object> panel;
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::Label> messageText;
    engine::Ref<engine::Label> butonTitle;
    engine::Ref<engine::Button> actionButton;

    /// A press runs the callback of the latest call only.
    void Show(const std::string& title, const std::string& message, const std::string& buttonText,
              std::function<void()> buttonCallback, engine::Markup markup = engine::Markup::Literal);
    void Hide() { panel->SetActive(false); }
    bool IsActive() const { return panel->IsActive(); }
};

}  // namespace KUVSDK
