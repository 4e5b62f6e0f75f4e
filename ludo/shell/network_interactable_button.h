#pragma once

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace engine {
class Graphic;
}

namespace qo::ludo {

/// Dims a button that needs the network while there is none. The button still takes taps.
class NetworkInteractableButton : public engine::Component {
public:
    static constexpr engine::Color EnabledColor = engine::kWhite;
    /// Multiplies the graphics' own colours.
    engine::Color disabledColour{0.5f, 0.5f, 0.58f, 1};

    void ToggleButtonIntractabilityColor(bool enable);

private:
    /// A graphic, with the colour it was built in.
    struct Part {
        engine::Ref<engine::Graphic> graphic;
        engine::Color color;
    };

    void OnCreate() override;

    std::vector<Part> _graphics;
    engine::Color faceColor_;
    bool isDimmed_ = false;
};

/// Dims or restores each of them, by whether the device has a network now.
void TintByNetwork(const engine::Refs<NetworkInteractableButton>& buttons);

}  // namespace qo::ludo
