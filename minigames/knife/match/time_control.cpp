/*
 * Ties the match's clock, score and lives to what happens on the log. Started leads through the
 * start count to GamePlayManager::startGame and the running clock, and Ended leads to its
 * GameOver. Hits, apples and bounces reach the score through Award, after a short wait. A pause
 * notes the real time, and the return of focus takes the time away off the clock.
 */
#include "minigames/knife/match/time_control.h"

#include "engine/core/time.h"
#include "minigames/common/match_hud.h"
#include "minigames/common/start_count.h"
#include "minigames/knife/audio/sound_controller.h"
#include "minigames/knife/game_manager.h"
#include "minigames/knife/match/counter.h"
#include "minigames/knife/match/game_play_manager.h"
#include "sdk/data/text.h"
#include "sdk/host/current_config.h"

namespace KunaiThrow {
namespace {

constexpr int kPointsPerStage = 5;
constexpr double kBonusDelaySeconds = 0.2;
constexpr float kLastSecond = 1;
constexpr float kLastLifeToSubmitSeconds = 3;

// On stage 3 a stuck knife or a cut apple brings 15 points, and a bounce costs 15.
int StagePoints() {
    return GameManager::Stage() * kPointsPerStage;
}

}  // namespace

void TimeControl::OnStart() {
    match->formatClock = KUVSDK::TwoDigitClock;
    match->endsWithSecondsLeft = kLastSecond;
    match->Started.Listen(*this, &TimeControl::StartGame);
    match->Ended.Listen(*this, &TimeControl::OnGameEnded);
}

void TimeControl::StartGame() {
    const bool playsAlone =
        !match->IsTournament() || KUVSDK::CurrentConfig().ContestType == "SINGLE_PLAYER_TOURNAMENT";
    match->hud->opponent.root->SetActive(!playsAlone);
    if (match->IsAsync()) match->submitDelaySeconds = kLastLifeToSubmitSeconds;
    StartGameCounter();
}

engine::Routine TimeControl::GameCounter() {
    co_await minigames::StartCount();
    // The match can end while the start count runs, and then no stage may begin.
    if (!match->IsPlaying()) co_return;
    GamePlayManager::instance->startGame();
    gameStart = true;
    match->StartClock(timeRemaining, minigames::MatchClock::Base::GameTime);
}

void TimeControl::OnGameEnded() {
    if (!match->IsAsync()) engine::Log::Info("Time has run out!");
    gameStart = false;
    startCounterPanel->SetActive(false);
    GamePlayManager::instance->GameOver();
}

void TimeControl::DisplayScore() {
    SoundController::instance->PlayLogHitSound();
    Run(ScoreKnife());
}

engine::Routine TimeControl::ScoreKnife() {
    // The stage is read after this wait, so the points follow the stage that holds at the end of
    // the frame.
    co_await engine::EndOfFrame();
    Award(StagePoints(), displayScore);
}

void TimeControl::BonusScore() {
    SoundController::instance->PlayFruitSound();
    // The job is kept so that ScoreBounce can wait for these points before it takes a life.
    lastBonus_ = After(kBonusDelaySeconds, [this] { Award(StagePoints(), bonusScore); });
}

engine::Routine TimeControl::ScoreBounce() {
    co_await engine::EndOfFrame();
    Award(-StagePoints(), negativeScore);
    // The last life freezes the score, and an apple that was cut just before must still count.
    co_await engine::Until([this] { return !lastBonus_.IsRunning(); });
    match->LoseLife();
}

void TimeControl::Award(int points, const engine::Template& label) {
    // Points that arrive after the end are dropped, label and all.
    if (!match->IsPlaying()) return;
    match->AddScore(points);
    engine::Instantiate(label, scoreContent)->Get<engine::Label>()->SetText(fmt::format("{:+}", points));
}

void TimeControl::OnPause(bool isPaused) {
    if (!isPaused || !match->IsPlaying()) return;
    paused = true;
    lastMinimize = engine::Time::Real();
}

void TimeControl::OnFocus(bool focused) {
    // Focus counts only after a pause that was noted during play, and the exchange clears the mark
    // so that one absence is charged once.
    if (!focused || !std::exchange(paused, false)) return;
    timer = engine::Time::Real() - lastMinimize;
    if (gameStart) {
        // The clock runs already, so it is cut directly, and the count then holds throws back
        // while the player finds their place.
        match->Clock().Add(-timer);
        Counter::instance->CountToResume(startCounterPanel, StartTimerDisplayText);
    } else {
        // There is no clock yet, so the starting time shrinks instead: 10 seconds less 4 away
        // leaves 6 for StartClock.
        timeRemaining -= static_cast<float>(timer);
    }
    testingText =
        fmt::format("{}minimizeTime {}", gameStart ? match->Clock().SecondsLeft() : timeRemaining, timer);
}

}  // namespace KunaiThrow
