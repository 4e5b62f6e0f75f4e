#pragma once

#include "chess/game/managers/chess_game_manager.h"

namespace ChessEngine::Game {

/// Keeps both clocks of a game on this device, for the manager on its object.
class TurnTimeLimit : public Component {
public:
    /// Seconds for a side's whole game in Blitz, and for each turn in Normal.
    float maxTeamTimeLimit = 120;
    float whiteTimeLeft = 0;
    float blackTimeLeft = 0;
    bool isNormalMode = false;
    Ref<ChessGameManager> GameManager;
    bool IsTurnStarted = false;

    void ResetTimeLeft();
    void DisableTimer();
    /// Throws std::out_of_range while no kind of game has been chosen.
    void HandleNormalModeTimer();
    /// Starts the countdown of one turn afresh.
    void HandleNormalModeTimerInOnlineMode();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnTurnStarted(ChessColor turn);
    Routine StartLocalPlayerTimer();

    Job NormalModeTimer;
};

}  // namespace ChessEngine::Game
