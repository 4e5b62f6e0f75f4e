#pragma once

#include <atomic>
#include <chrono>

namespace services {

/// The time that every service goes by: the machine's, or one that moves only when it is stepped.
/// Any thread may read it.
class Clock {
public:
    using Duration = std::chrono::microseconds;
    using UtcTime = std::chrono::system_clock::time_point;
    enum class Mode { Real, Stepped };

    explicit Clock(Mode mode = Mode::Real, UtcTime startUtc = std::chrono::system_clock::now());

    /// Monotonic time since the clock was made.
    Duration Now() const;
    UtcTime UtcNow() const { return startUtc_ + Now(); }
    bool IsStepped() const { return mode_ == Mode::Stepped; }

    void Advance(Duration step) { steppedMicroseconds_ += step.count(); }

private:
    const Mode mode_;
    const UtcTime startUtc_;
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::atomic<Duration::rep> steppedMicroseconds_ = 0;
};

}  // namespace services
