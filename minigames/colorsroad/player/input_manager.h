#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ColorsRoad {

/// Turns a drag anywhere on the screen into the run's steering.
class InputManager : public engine::Component {
public:
    /// The steering for a drag over the whole screen in one frame.
    float movementSpeed = 2;

private:
    void OnFrame() override;

    engine::Vec2 lastPosition;
    /// The smoothed drag of this frame, as a share of the screen.
    engine::Vec2 mouseOrigin;
    engine::Vec2 lastDeltaX;
};

}  // namespace ColorsRoad
