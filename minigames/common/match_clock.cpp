/*
 * Derives the time left from a start time and a start amount, so nothing has to be counted down
 * each frame.
 */
#include "minigames/common/match_clock.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/time.h"

namespace minigames {

void MatchClock::Start(double seconds, Base base) {
    base_ = base;
    startedAt_ = Now();
    secondsAtStart_ = seconds;
    running_ = true;
}

void MatchClock::Stop() {
    // Must come before the flag is cleared, while elapsed time still counts: 60 seconds stopped
    // after 20 keep 40.
    secondsAtStart_ = SecondsLeft();
    running_ = false;
}

double MatchClock::SecondsLeft() const {
    return std::max(0.0, secondsAtStart_ - (running_ ? Now() - startedAt_ : 0));
}

double MatchClock::Now() const {
    return base_ == Base::RealTime ? engine::Time::Real() : engine::Time::Now();
}

std::string FormatMinutesAndSeconds(double seconds) {
    const auto whole = static_cast<int>(std::max(0.0, seconds));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace minigames
