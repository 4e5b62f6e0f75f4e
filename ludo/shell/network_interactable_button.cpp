/*
 * Remembers the colours a button was built with, and tints the button from them when the network
 * goes or comes back.
 */
#include "ludo/shell/network_interactable_button.h"

#include "engine/device/device.h"
#include "engine/ui/graphic.h"
#include "framework/look/buttons.h"

namespace qo::ludo {

void NetworkInteractableButton::OnCreate() {
    for (const auto& graphic : GetObject().GetAllInChildren<engine::Graphic>(engine::Among::All)) {
        _graphics.push_back({graphic, graphic->color});
    }
    if (const auto look = GetObject().Get<look::ButtonLook>()) faceColor_ = look->color;
}

void NetworkInteractableButton::ToggleButtonIntractabilityColor(bool enable) {
    // Stops when there is nothing to tint or the state is unchanged. The exchange also records the
    // new state, so it must come after the check for emptiness.
    if (_graphics.empty() || std::exchange(isDimmed_, !enable) == !enable) return;
    const engine::Color tint = enable ? EnabledColor : disabledColour;
    // Tinting starts from the saved colour, not the current one, so dimming doesn't build up: 0.8
    // becomes 0.4 at half tint, and white brings back 0.8.
    for (const Part& part : _graphics) {
        if (part.graphic) part.graphic->color = part.color * tint;
    }
    // It paints the button's face and lip anew in every frame.
    if (const auto look = GetObject().Get<look::ButtonLook>()) look->color = faceColor_ * tint;
}

void TintByNetwork(const engine::Refs<NetworkInteractableButton>& buttons) {
    for (const auto& button : buttons) button->ToggleButtonIntractabilityColor(engine::Device::IsReachable());
}

}  // namespace qo::ludo
