#pragma once

#include <string>

namespace minigames {

/// The time left of a match.
class MatchClock {
public:
    enum class Base {
        /// Runs on while the app is away or the game is slowed or frozen.
        RealTime,
        /// Follows the time scale, and stands still while the app is away.
        GameTime,
    };

    void Start(double seconds, Base base);
    /// Keeps what is left.
    void Stop();
    /// Negative takes time off.
    void Add(double seconds) { secondsAtStart_ += seconds; }

    bool IsRunning() const { return running_; }
    /// Never below 0.
    double SecondsLeft() const;

private:
    double Now() const;

    Base base_ = Base::RealTime;
    double startedAt_ = 0;
    double secondsAtStart_ = 0;
    bool running_ = false;
};

/// 65.4 reads "1:05".
std::string FormatMinutesAndSeconds(double seconds);

}  // namespace minigames
