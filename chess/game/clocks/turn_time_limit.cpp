/*
 * Runs the clocks of both sides in one of two ways, chosen by the session's game mode. In Normal a
 * routine gives a turn the full limit and counts it down in steps of a second; otherwise OnFrame
 * takes each frame's time from the side to move. Both ways show their values on the game screen
 * and end the game when the time is gone. Resets from the manager or from the session's events
 * refill both clocks.
 */
#include "chess/game/clocks/turn_time_limit.h"

#include "chess/app/screens/game_view_ui.h"
#include "chess/app/screens/screens.h"
#include "chess/app/session/game_data.h"
#include "chess/app/session/reduzur_events.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace ChessEngine::Game {
namespace {

using namespace ReDuzur;

void ShowClock(ChessColor color, float seconds) {
    const Ref<GameViewUI> screen = GetScreen<GameViewUI>();
    if (color == ChessColor::White) {
        screen->UpdateWhiteColorTimer(seconds);
    } else {
        screen->UpdateBlackPlayerTimer(seconds);
    }
}

}  // namespace

void TurnTimeLimit::ResetTimeLeft() {
    whiteTimeLeft = blackTimeLeft = maxTeamTimeLimit;
    NormalModeTimer.Stop();
    ShowClock(ChessColor::Black, blackTimeLeft);
    ShowClock(ChessColor::White, whiteTimeLeft);
}

void TurnTimeLimit::DisableTimer() {
    isNormalMode = Session().gameMode == GameMode::Normal;
}

// Only a game against the computer gets a countdown; in other kinds of game a Normal turn starts
// none.
void TurnTimeLimit::HandleNormalModeTimer() {
    const GameData& data = Session();
    if (data.gameType == GameType::None) throw std::out_of_range("A turn started in no kind of game");
    if (data.IsAgainstComputer()) HandleNormalModeTimerInOnlineMode();
}

void TurnTimeLimit::HandleNormalModeTimerInOnlineMode() {
    // The old countdown must go first, or it would run on and end the game for the side that has
    // already moved.
    NormalModeTimer.Stop();
    NormalModeTimer = Run(StartLocalPlayerTimer());
}

void TurnTimeLimit::OnCreate() {
    GameManager = GetObject().Get<ChessGameManager>();
    ResetTimeLeft();
}

void TurnTimeLimit::OnEnable() {
    GameManager->PreGameReset.Listen(*this, &TurnTimeLimit::ResetTimeLeft);
    GameManager->TurnStarted.Listen(*this, &TurnTimeLimit::OnTurnStarted);
    GameManager->TurnEnded.Listen(*this, [this](ChessColor, const MoveInfo&) { IsTurnStarted = false; });
    GameManager->GameOver.Listen(*this, [this](ChessColor, GameOverReason) { NormalModeTimer.Stop(); });
    ReDuzurEvents::OnGameReset.Listen(*this, &TurnTimeLimit::ResetTimeLeft);
    DisableTimer();
    ResetTimeLeft();
}

void TurnTimeLimit::OnDisable() {
    // During teardown the screen and the manager may already be gone, so nothing below should
    // touch them.
    if (engine::Scene::IsTearingDown()) return;
    ResetTimeLeft();
    GameManager->PreGameReset.Remove(*this);
    GameManager->TurnStarted.Remove(*this);
    GameManager->TurnEnded.Remove(*this);
    GameManager->GameOver.Remove(*this);
    ReDuzurEvents::OnGameReset.Remove(*this);
}

void TurnTimeLimit::OnFrame() {
    const GameData& data = Session();
    Instance* game = GameManager->ChessInstance();
    if (!game || data.gameMode == GameMode::Normal || !data.isGameStarted || data.isGameOver) return;

    float& timeLeft = game->turn == ChessColor::White ? whiteTimeLeft : blackTimeLeft;
    // Clamping makes the test for exactly zero below work: 0.01 left and a frame of 0.02 give 0,
    // not -0.01.
    timeLeft = std::max(0.0f, timeLeft - engine::Time::Delta());
    ShowClock(game->turn, timeLeft);
    if (timeLeft == 0) game->EndGame(game->turn, GameOverReason::TimeExpired);
}

void TurnTimeLimit::OnTurnStarted(ChessColor /*turn*/) {
    if (Session().gameMode == GameMode::Normal) {
        HandleNormalModeTimer();
    } else {
        IsTurnStarted = true;
    }
}

Routine TurnTimeLimit::StartLocalPlayerTimer() {
    const ChessColor turn = GameManager->ChessInstance()->turn;
    // With a limit of 120 this waits 120 times, and the last pass shows 0 before the game ends.
    for (float timeLeft = maxTeamTimeLimit; timeLeft > 0;) {
        co_await engine::RealSeconds(1);
        timeLeft -= 1;
        ShowClock(turn, timeLeft);
        ShowClock(Opposite(turn), maxTeamTimeLimit);
    }
    GameManager->ChessInstance()->EndGame(turn, GameOverReason::TimeExpired);
}

}  // namespace ChessEngine::Game
