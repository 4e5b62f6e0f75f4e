#pragma once

#include "minigames/bubble/board/arc_move.h"

namespace BubbleShooter {

/// Pans the camera that it is on.
class MovingQueue : public engine::Component {
public:
    /// See ArcMove. Ends the move before it.
    void moveTo(engine::Vec3 destination, float duration, engine::Vec3 manipulate) {
        StopRoutines();
        Run(ArcMove(GetObject(), destination, duration, manipulate));
    }
};

}  // namespace BubbleShooter
