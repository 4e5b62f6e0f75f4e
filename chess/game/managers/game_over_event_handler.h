#pragma once

#include "chess/game/managers/chess_game_manager.h"

namespace ChessEngine::Game {

/// Ends the app's game, once, whatever ended it on the manager's board: tells the player the result,
/// settles the bet or reports to the tournament, and leads back to the menu.
class GameOverEventHandler : public Component {
public:
    Ref<ChessGameManager> GameManager;

    /// `turn` made the last move, or ran out of time, or is the local colour for a forfeit.
    void OnGameOver(ChessColor turn, GameOverReason reason);
    static void PlayGameOverSound(std::string_view clip);

private:
    void OnCreate() override { GameManager = GetObject().Get<ChessGameManager>(); }
    void OnEnable() override { GameManager->GameOver.Listen(*this, &GameOverEventHandler::OnGameOver); }
    void OnDisable() override { GameManager->GameOver.Remove(*this); }
};

}  // namespace ChessEngine::Game
