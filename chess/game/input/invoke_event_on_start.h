#pragma once

#include "chess/game/names.h"

namespace ChessEngine::Game {

/// Raises its event in its start step.
class InvokeEventOnStart : public Component {
public:
    Event<> Triggered;

private:
    void OnStart() override { Triggered.Raise(); }
};

}  // namespace ChessEngine::Game
