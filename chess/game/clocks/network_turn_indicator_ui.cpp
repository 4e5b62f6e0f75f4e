/*
 * Follows the online game manager's events to announce turns and run the local player's countdown.
 * A started game opens the gate isGameRunning_, each turn then stops the old countdown and starts
 * a new one only for the local player, and the end or a reset closes the gate. OnFrame shows a
 * turn that had to wait and switches the indicator off when its time is up.
 */
#include "chess/game/clocks/network_turn_indicator_ui.h"

#include "chess/app/screens/toast_message.h"
#include "chess/app/session/game_data.h"
#include "chess/app/session/reduzur_events.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "sdk/data/text.h"

namespace ChessEngine::Game {

using namespace ReDuzur;

void NetworkTurnIndicatorUI::OnCreate() {
    AutoSingletonManager::OnCreate();
    if (!GameManager) GameManager = engine::Scene::Find<NetworkChessGameManager>(engine::Among::All);
    if (!GameManager) {
        Log::Error(
            "TurnIndicatorUI component was unable to find a NetworkChessGameManager component in the scene!");
    }
}

void NetworkTurnIndicatorUI::OnEnable() {
    // Without a manager nothing is listened to, not even the reset event.
    if (!GameManager) return;
    GameManager->TurnStarted.Listen(*this, &NetworkTurnIndicatorUI::OnTurnStarted);
    GameManager->GameOver.Listen(*this, &NetworkTurnIndicatorUI::OnGamOver);
    GameManager->NetworkGameStarted.Listen(*this, &NetworkTurnIndicatorUI::OnNetworkGameStarted);
    ReDuzurEvents::OnGameReset.Listen(*this, &NetworkTurnIndicatorUI::OnGameReset);
}

void NetworkTurnIndicatorUI::OnDisable() {
    ReDuzurEvents::OnGameReset.Remove(*this);
    if (!GameManager) return;
    GameManager->TurnStarted.Remove(*this);
    GameManager->GameOver.Remove(*this);
    GameManager->NetworkGameStarted.Remove(*this);
}

void NetworkTurnIndicatorUI::OnFrame() {
    // AnnounceTurn clears the held turn as it shows it, so it is shown once.
    if (heldTurn_ && Session().isGameStarted) AnnounceTurn(*heldTurn_);
    if (TurnIndicatorDisableTime && engine::Time::Now() >= *TurnIndicatorDisableTime) DisableTurnIndicator();
}

void NetworkTurnIndicatorUI::EnableTurnIndicator() {
    // A repeated call moves the end rather than adding to it: with a timeout of 2, calls at 10 and
    // 11 end at 13.
    TurnIndicatorDisableTime = engine::Time::Now() + turnIndicatorTimeout;
}

void NetworkTurnIndicatorUI::OnNetworkGameStarted() {
    EnableTurnIndicator();
    // Both this flag and the full clock must be set before OnTurnStarted, which returns while the
    // flag is false and may start the countdown from timerDuration.
    isGameRunning_ = true;
    timerDuration = NetworkChessGameManager::kClockSeconds;
    // A reset game starts no turn by itself.
    if (GameManager->team == ChessColor::White) OnTurnStarted(ChessColor::White);
}

void NetworkTurnIndicatorUI::OnTurnStarted(ChessColor turn) {
    if (!isGameRunning_ || !GameManager->GameStarted) return;
    AnnounceTurn(turn);
    if (turn != GameManager->team) return OnRemotePlayerTurnStarted();
    OnLocalPlayerTurnStarted(turn);
    Log::Info("Local Player TurnStarted");
}

void NetworkTurnIndicatorUI::AnnounceTurn(ChessColor turn) {
    // The handshake can start the game a moment before the matchmaking screen hands over to the board.
    if (!Session().isGameStarted) {
        // Only the message waits; the caller goes on to start or stop the clock. A later turn
        // replaces the one held.
        heldTurn_ = turn;
        return;
    }
    heldTurn_.reset();
    ToastMessage::Instance()->ShowTurn(turn);
}

void NetworkTurnIndicatorUI::OnLocalPlayerTurnStarted(ChessColor turn) {
    EnableTurnIndicator();
    const GameData& data = Session();
    // The old countdown stops first, or two would run at once and could both end the game.
    countdown_.Stop();
    if (turn == GameManager->team && !data.isGameOver) countdown_ = Run(StartLocalPlayerTimer());
    if (data.gameMode == GameMode::Normal) {
        // In Normal each turn has the full time, so the opponent's clock is shown full again.
        GameManager->ShowClock(Opposite(GameManager->team), NetworkChessGameManager::kClockSeconds);
    }
}

void NetworkTurnIndicatorUI::OnRemotePlayerTurnStarted() {
    if (turnIndicatorMode == TurnIndicatorMode::AllTurns) EnableTurnIndicator();
    // In Blitz timerDuration keeps the last whole step: with 100 left and a move after 12.4
    // seconds, 88 remain for the next turn.
    countdown_.Stop();
    Log::Info("Remote Player TurnStarted");
}

void NetworkTurnIndicatorUI::OnGamOver(ChessColor /*turn*/, GameOverReason /*reason*/) {
    isGameRunning_ = false;
    heldTurn_.reset();
    countdown_.Stop();
}

void NetworkTurnIndicatorUI::OnGameReset() {
    isGameRunning_ = false;
    heldTurn_.reset();
    countdown_.Stop();
    timerDuration = NetworkChessGameManager::kClockSeconds;
}

// Counts down in steps of one second from timerDuration, and raises GameOver if no one stops it
// first. The mode is read once, so a change during the turn counts from the next countdown.
Routine NetworkTurnIndicatorUI::StartLocalPlayerTimer() {
    const GameMode mode = Session().gameMode;
    if (mode == GameMode::None) co_return;
    for (float timeLeft = timerDuration; timeLeft > 0;) {
        co_await engine::Seconds(1);
        timeLeft -= 1;
        // Only Blitz carries the rest over; otherwise timerDuration is left alone and the next
        // turn starts from the full time.
        if (mode == GameMode::Blitz) timerDuration = timeLeft;
        Log::Info("Local Player Time remaining :: {}", FormatTime(timeLeft));
        ReDuzurEvents::RaiseRemotePlayerTimerResetEvent(GameManager->team, timeLeft);
    }
    Log::Info("Log out Due to Inactivity!");
    // This event also reaches OnGamOver above while the component is enabled, which shuts out
    // further turns.
    GameManager->GameOver.Raise(GameManager->team, GameOverReason::TimeExpired);
}

std::string NetworkTurnIndicatorUI::FormatTime(float seconds) {
    return KUVSDK::TwoDigitClock(seconds);
}

}  // namespace ChessEngine::Game
