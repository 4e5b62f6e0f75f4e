#pragma once

#include <optional>

#include "chess/game/online/network_chess_game_manager.h"
#include "framework/singleton/auto_singleton_manager.h"

namespace ChessEngine::Game {

enum class TurnIndicatorMode { LocalPlayerTurn, AllTurns };

/// Announces the turns of an online game and keeps the local player's clock. Each client enforces only its
/// own.
class NetworkTurnIndicatorUI : public VTools::Singleton::AutoSingletonManager<NetworkTurnIndicatorUI> {
public:
    float turnIndicatorTimeout = 2;
    TurnIndicatorMode turnIndicatorMode = TurnIndicatorMode::LocalPlayerTurn;
    Ref<NetworkChessGameManager> GameManager;
    /// In game seconds; nothing while the indicator is off.
    std::optional<double> TurnIndicatorDisableTime;
    /// What is left of the whole game in Blitz, and the length of a turn in Normal.
    float timerDuration = NetworkChessGameManager::kClockSeconds;

    void OnNetworkGameStarted();
    void OnTurnStarted(ChessColor turn);
    void OnLocalPlayerTurnStarted(ChessColor turn);
    void OnRemotePlayerTurnStarted();
    void OnGamOver(ChessColor turn, GameOverReason reason);
    void OnGameReset();
    void EnableTurnIndicator();
    void DisableTurnIndicator() { TurnIndicatorDisableTime.reset(); }
    static std::string FormatTime(float seconds);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    Routine StartLocalPlayerTimer();
    /// Over the board; a turn that starts while the room screen is still up waits for the board.
    void AnnounceTurn(ChessColor turn);

    /// Keeps out the turn that a manager's very first game starts while it is still being set up.
    bool isGameRunning_ = false;
    std::optional<ChessColor> heldTurn_;
    Job countdown_;
};

}  // namespace ChessEngine::Game
