#pragma once

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "minigames/common/match.h"

namespace BlockBuilder {

/// Counts a game's time down, and ends the game on the board when it has run out.
class Timer : public engine::Component {
public:
    /// Seconds.
    int MaxTimeCounter = 0;
    bool isGameEnded = false;
    /// Seconds, as of the last tick.
    float timeRemaining = 0;
    /// For a timer of its own.
    engine::Ref<engine::Label> timerTxt;
    /// With one, this runs that match's clock, which the players' strip shows.
    engine::Ref<minigames::Match> match;

    /// Starts from MaxTimeCounter. An asynchronous battle has no clock.
    void OnGameStarted();
    void PauseTimer();
    /// Does nothing for a timer that was never given a time.
    void ResumeTimer();
    /// Stops it for good.
    void Finish();
    void SetTime(int seconds);
    /// Within 0 and MaxTimeCounter.
    void AddSeconds(int seconds);
    int GetRemainingTime() const { return static_cast<int>(timeRemaining); }
    float ShareLeft() const;

private:
    minigames::MatchClock& Clock() { return match ? match->Clock() : ownClock_; }
    void Set(float seconds);
    void StartClock();
    void Tick();

    minigames::MatchClock ownClock_;
    engine::Job tick_;
    bool hasTime_ = false;
};

}  // namespace BlockBuilder
