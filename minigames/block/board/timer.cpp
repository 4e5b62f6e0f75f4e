/*
 * Counts down on the match's clock, or on its own without a match. Tick copies the clock into
 * timeRemaining ten times a second and starts the rescue screen at zero. Pausing stops both the
 * clock and the ticks, and resuming starts the clock again from timeRemaining.
 */
#include "minigames/block/board/timer.h"

#include "minigames/block/board/game_play_ui.h"
#include "minigames/block/rules/text_formats.h"

namespace BlockBuilder {

namespace {

constexpr double kTickSeconds = 0.1;
constexpr auto kBase = minigames::MatchClock::Base::GameTime;

}  // namespace

void Timer::OnGameStarted() {
    // A second start while the timer runs does not give the time back.
    if (tick_.IsRunning() || (match && match->IsAsync())) return;
    SetTime(MaxTimeCounter);
    ResumeTimer();
}

void Timer::PauseTimer() {
    tick_.Stop();
    Clock().Stop();
}

void Timer::ResumeTimer() {
    if (!hasTime_ || isGameEnded || tick_.IsRunning()) return;
    StartClock();
    tick_ = Every(kTickSeconds, kTickSeconds, [this] { Tick(); });
}

void Timer::Finish() {
    // A match notices the end of its clock before the next tick does.
    if (match && tick_.IsRunning()) Tick();
    // From now on ResumeTimer does nothing.
    isGameEnded = true;
    PauseTimer();
}

void Timer::SetTime(int seconds) {
    Set(static_cast<float>(seconds));
}

void Timer::AddSeconds(int seconds) {
    // With a maximum of 60, adding 20 to 50 gives 60.
    Set(std::clamp(timeRemaining + static_cast<float>(seconds), 0.0f, static_cast<float>(MaxTimeCounter)));
}

float Timer::ShareLeft() const {
    return engine::InverseLerp(0, static_cast<float>(MaxTimeCounter), timeRemaining);
}

void Timer::Set(float seconds) {
    hasTime_ = true;
    timeRemaining = seconds;
    if (timerTxt) timerTxt->SetText(FormatClock(timeRemaining));
    // Without a restart the next tick would overwrite the new time with the old count.
    if (tick_.IsRunning()) StartClock();
}

void Timer::StartClock() {
    if (match) {
        match->StartClock(timeRemaining, kBase);
    } else {
        ownClock_.Start(timeRemaining, kBase);
    }
}

void Timer::Tick() {
    if (GetObject().IsDoomed()) return;
    timeRemaining = static_cast<float>(Clock().SecondsLeft());
    if (timerTxt) timerTxt->SetText(FormatClock(timeRemaining));
    if (timeRemaining > 0) return;
    isGameEnded = true;
    // No further tick follows, so the end of the time is announced once.
    tick_.Stop();
    if (const auto ui = GamePlayUI::Current()) ui->Run(ui->ShowRescueScreen(GameOverReason::TIME_OVER));
}

}  // namespace BlockBuilder
