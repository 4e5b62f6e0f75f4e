#pragma once

#include "chess/game/managers/chess_game_manager.h"
#include "engine/ui/input_field.h"

namespace ChessEngine::Game {

/// Starts a game from the position that was typed into a field.
class FENStartGameController : public Component {
public:
    Ref<engine::InputField> fenInputField;
    Ref<ChessGameManager> gameManager;

    void StartGame();
};

}  // namespace ChessEngine::Game
