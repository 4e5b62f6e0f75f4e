/*
 * Drives a round on top of the match: a start count, then the clock, then KickOff for whoever
 * waits to shoot. Time is kept in two places, the match's clock while it runs and timeRemaining
 * while it does not, and SecondsLeft and AddTime choose between them. A moving target gives extra
 * seconds, and time spent away from the game is taken off on return.
 */
#include "minigames/soccer/round/score_and_time_manager.h"

#include "engine/animation/tween.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/world_text.h"
#include "minigames/common/panel_count.h"
#include "minigames/common/start_count.h"
#include "minigames/soccer/sound/sound_manager.h"

namespace SoccerStrike {
namespace {

constexpr float kLastSecond = 1;
constexpr double kFirstBonusSeconds = 10;
constexpr double kBonusPeriodSeconds = 30;
constexpr float kBonusSlideSeconds = 10;
constexpr float kBonusSlideX = 3;
constexpr double kBonusSeconds = 3;
constexpr double kBonusNoticeSeconds = 3;

}  // namespace

void ScoreAndTimeManager::OnCreate() {
    instance = this;
    match->formatClock = DisplayTime;
    match->endsWithSecondsLeft = kLastSecond;
    match->Started.Listen(*this, &ScoreAndTimeManager::StartGame);
    match->EndedByServer.Listen(*this, &ScoreAndTimeManager::EndGame);
}

void ScoreAndTimeManager::StartGame() {
    const std::vector<KUVSDK::KUVPlayer>& players = match->Players();
    if (!players.empty()) engine::Log::Info("{}", players.front().Avatar);
    engine::Log::Info("Game Started with players :: {}", players.size());
    GameStart();
}

void ScoreAndTimeManager::GameStart() {
    StartCounter();
    UpdateScore(0);
    extraTimer->SetActive(false);
    // One pass of the target takes two slides of 10 seconds, which fits within the period of 30,
    // so passes do not overlap.
    Every(kFirstBonusSeconds, kBonusPeriodSeconds, [this] { Run(TimerMoveLeftRight()); });
}

void ScoreAndTimeManager::StartCounter() {
    if (!match->IsPlaying()) return;
    // The clock waits for the count.
    timeRemaining = static_cast<float>(SecondsLeft());
    // From here on SecondsLeft answers with timeRemaining, so the clock had to be read first.
    // Ending an earlier count keeps two of them from both starting the clock.
    match->Clock().Stop();
    startCount_.Stop();
    startCount_ = Run(CountToStart());
}

engine::Routine ScoreAndTimeManager::CountToStart() {
    co_await minigames::StartCount();
    // Reads timeRemaining only now, because AddTime may have changed it during the count.
    match->StartClock(timeRemaining, minigames::MatchClock::Base::GameTime);
    if (match->IsPlaying()) KickOff.Raise();
}

void ScoreAndTimeManager::RestartGame() {
    engine::Scene::Load("HomeScene");
}

std::string ScoreAndTimeManager::DisplayTime(double seconds) {
    return std::to_string(static_cast<int>(seconds));
}

double ScoreAndTimeManager::SecondsLeft() const {
    return match->Clock().IsRunning() ? match->Clock().SecondsLeft() : timeRemaining;
}

// Takes negative values too. With the clock stopped and 60 seconds remaining, -4 leaves 56 for the
// clock to start with.
void ScoreAndTimeManager::AddTime(double seconds) {
    if (match->Clock().IsRunning()) {
        match->Clock().Add(seconds);
    } else {
        timeRemaining += static_cast<float>(seconds);
    }
}

void ScoreAndTimeManager::UpdateScore(int points) {
    if (!match->IsPlaying()) return;
    ShowGain(points);
    score += points;
    // Sends the total, not the gain, so points that were added to the score without a report go
    // out with the next call.
    match->SetScore(score);
}

void ScoreAndTimeManager::ShowGain(int points) {
    const Ref<Object> sign = goal3dText->GetObject();
    goal3dText->text = fmt::format("+{}", points);
    sign->SetName(goal3dText->text);
    // Otherwise the delayed shrinking of an earlier gain would hide the new one.
    engine::tween::StopAll(*sign);
    sign->SetActive(points > 0);
    sign->SetLocalScale(0.2f);
    engine::tween::Scale(sign, 1, 0.35f).With(engine::Ease::OutBack);
    // Growing ends at 0.35 s and shrinking runs from 1.25 s to 1.45 s, so the two do not fight
    // over the scale.
    engine::tween::Scale(sign, 0, 0.2f).Delay(1.25f).Then([sign] { sign->SetActive(false); });
}

engine::Routine ScoreAndTimeManager::TimerMoveLeftRight() {
    extraTimer->SetActive(true);
    SlideBonusTarget(-kBonusSlideX);
    co_await engine::Seconds(kBonusSlideSeconds);
    SlideBonusTarget(kBonusSlideX);
    co_await engine::Seconds(kBonusSlideSeconds);
    extraTimer->SetActive(false);
}

void ScoreAndTimeManager::SlideBonusTarget(float x) {
    const Vec3 from = extraTimer->LocalPosition();
    engine::tween::LocalPosition(extraTimer, {x, from.y, from.z}, kBonusSlideSeconds)
        .With(engine::Ease::InOutSine);
}

void ScoreAndTimeManager::TimerIncreased() {
    AddTime(kBonusSeconds);
    Run(ShowBonusNotice());
}

engine::Routine ScoreAndTimeManager::ShowBonusNotice() {
    // Hides the target for the rest of its pass. The sliding routine runs on, and shows it again
    // only in the next pass.
    extraTimer->SetActive(false);
    // Without a clock there is nothing to announce.
    if (!match->Clock().IsRunning()) co_return;
    extraTimerText->SetActive(true);
    minigames::PlaySound("look/coin");
    co_await engine::Seconds(kBonusNoticeSeconds);
    extraTimerText->SetActive(false);
}

void ScoreAndTimeManager::OnPause(bool isPaused) {
    // Time spent away before the match is no part of it.
    if (!isPaused || !match->IsPlaying()) return;
    paused = true;
    lastMinimize = engine::Time::Real();
}

void ScoreAndTimeManager::OnFocus(bool focused) {
    // Clearing the flag charges each absence once, and a focus without a counted pause changes
    // nothing.
    if (!focused || !std::exchange(paused, false)) return;
    const double absence = engine::Time::Real() - lastMinimize;
    engine::Log::Info("Away for {:.1f} s", absence);
    // Real seconds away come off the round: 40 left and 12 away make 28. This happens even when no
    // count follows.
    AddTime(-absence);
    if (SecondsLeft() <= kLastSecond || !match->IsPlaying() || startCount_.IsRunning()) return;
    resumeCount_.Stop();
    resumeCount_ =
        Run(minigames::CountOnPanel(startCounterPanel, StartTimerDisplayText, minigames::LastWord::One));
}

}  // namespace SoccerStrike
