#pragma once

#include "chess/game/input/clicker.h"
#include "chess/game/input/invoke_event_on_touch.h"

namespace ChessEngine::Game {

/// Makes a primary click of each touch, and a secondary click of a touch that is held.
class TouchClicker : public Clicker {
public:
    Ref<InvokeEventOnTouch> TouchInvoker;

    void OnTouched(Vec2 position) { OnPrimaryClick(position); }
    void OnTouchHeld(Vec2 position) { OnSecondaryClick(position); }

private:
    void OnAttach() override { TouchInvoker = GetObject().GetOrAdd<InvokeEventOnTouch>(); }

    void OnEnable() override {
        TouchInvoker->Touched.Listen(*this, &TouchClicker::OnTouched);
        TouchInvoker->TouchHeld.Listen(*this, &TouchClicker::OnTouchHeld);
    }

    void OnDisable() override {
        Clicker::OnDisable();
        TouchInvoker->Touched.Remove(*this);
        TouchInvoker->TouchHeld.Remove(*this);
    }
};

}  // namespace ChessEngine::Game
