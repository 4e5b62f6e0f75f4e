#pragma once

#include "chess/game/names.h"

namespace ChessEngine::Game {

/// A variant for every game that is created while it is enabled: a piece turns into what it takes.
class PieceTypeStealGamemode : public Component {
    void OnEnable() override;
    void OnDisable() override;

    engine::ListenerId subscription_ = engine::ListenerId::None;
};

}  // namespace ChessEngine::Game
