#pragma once

#include "chess/game/names.h"

namespace ChessEngine::Game {

/// Reports each finger that comes down outside the UI, and the last of them if it stays down.
class InvokeEventOnTouch : public Component {
public:
    float touchHoldDelay = 1;
    Event<Vec2> Touched;
    /// At most once a touch.
    Event<Vec2> TouchHeld;

private:
    void OnFrame() override;
    Routine CheckTouchHeld(int touchId, Vec2 position);

    Job heldCheck_;
};

}  // namespace ChessEngine::Game
