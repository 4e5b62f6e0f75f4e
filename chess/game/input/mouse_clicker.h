#pragma once

#include "chess/game/input/clicker.h"
#include "engine/input/key.h"

namespace ChessEngine::Game {

/// Hovers and clicks with the pointer, which is the mouse or the first finger.
class MouseClicker : public Clicker {
public:
    bool primaryClickDown = false;
    /// The pointer has one button, so a key stands in for the second.
    engine::Key secondaryClickInput = engine::Key::None;

    Vec2 MousePosition() const;

private:
    void OnEnable() override { primaryClickDown = false; }
    void OnFrame() override;
};

}  // namespace ChessEngine::Game
