#pragma once

#include "chess/game/names.h"

namespace ChessEngine::Game {

class Clicker;

/// Makes an object with a collider a target for a Clicker.
class Clickable : public Component {
public:
    /// With the clicker and the position on the screen.
    Event<Ref<Clicker>, Vec2> PrimaryClicked;
    Event<Ref<Clicker>, Vec2> SecondaryClicked;
    Event<> HoverEntered;
    Event<> HoverExited;

    bool IsHovered() const { return isHovered_; }

    void Internal_OnPrimaryClick(Ref<Clicker> clicker, Vec2 position) {
        PrimaryClicked.Raise(clicker, position);
    }
    void Internal_OnSecondaryClick(Ref<Clicker> clicker, Vec2 position) {
        SecondaryClicked.Raise(clicker, position);
    }

    void Internal_OnHoverEnter() {
        isHovered_ = true;
        HoverEntered.Raise();
    }

    void Internal_OnHoverExit() {
        isHovered_ = false;
        HoverExited.Raise();
    }

private:
    bool isHovered_ = false;
};

}  // namespace ChessEngine::Game
