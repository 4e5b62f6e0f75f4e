/*
 * Drives the match clock and reports when the match ends by running out of time.
 */
#include "minigames/space/session/timer.h"

#include "minigames/common/match_hud.h"

namespace SpaceShooter {

void Timer::OnStart() {
    match->Ended.Listen(*this, [this] {
        // A match can end with time left, which raises nothing here.
        if (started_ && match->Clock().SecondsLeft() <= 0) TimerFinihsed.Raise();
    });
}

void Timer::StartTimer(float time) {
    match->StartClock(time, minigames::MatchClock::Base::GameTime);
    // Read back, because the match may have no clock to run.
    started_ = match->Clock().IsRunning();
}

void Timer::Unpause() {
    if (started_) match->StartClock(match->Clock().SecondsLeft(), minigames::MatchClock::Base::GameTime);
}

void Timer::UpdateUI() {
    if (!started_) return;
    const double secondsLeft = match->Clock().SecondsLeft();
    match->hud->ShowClock(match->formatClock(secondsLeft), secondsLeft);
}

}  // namespace SpaceShooter
