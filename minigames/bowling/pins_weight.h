#pragma once

#include "minigames/bowling/pin_behaviour.h"

namespace bowling {

/// The rack: all ten pins.
class PinsWeight : public engine::Component {
public:
    engine::Refs<PinBehaviour> pins;

    void ResetPins() {
        for (const engine::Ref<PinBehaviour>& pin : pins) pin->ResetPin();
    }
};

}  // namespace bowling
