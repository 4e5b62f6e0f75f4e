/*
 * Raises Touched for new touches outside the UI and starts a routine that waits to see whether the
 * finger stays down. Each new touch replaces that routine, so only the latest can be reported as
 * held.
 */
#include "chess/game/input/invoke_event_on_touch.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace ChessEngine::Game {

void InvokeEventOnTouch::OnFrame() {
    if (engine::Input::Touches().empty() || engine::Ui::IsPointerOverUi()) return;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.phase != engine::TouchPhase::Began) continue;
        Touched.Raise(touch.position);
        heldCheck_.Stop();
        // A listener of Touched may have switched this component off.
        if (IsRunning()) heldCheck_ = Run(CheckTouchHeld(touch.id, touch.position));
    }
}

Routine InvokeEventOnTouch::CheckTouchHeld(int touchId, Vec2 position) {
    const double heldAt = engine::Time::Now() + touchHoldDelay;
    while (engine::Time::Now() < heldAt) {
        co_await engine::NextFrame();
        if (std::ranges::count(engine::Input::Touches(), touchId, &engine::Touch::id) == 0) co_return;
    }
    TouchHeld.Raise(position);
}

}  // namespace ChessEngine::Game
