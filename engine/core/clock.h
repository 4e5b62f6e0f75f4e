#pragma once

#include <atomic>
#include <chrono>

namespace engine {

using UtcTime = std::chrono::system_clock::time_point;

/// Where real time comes from. Readable from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since some fixed moment. Never goes back, and counts the time the app spends away.
    virtual double MonotonicSeconds() const = 0;
    virtual UtcTime UtcNow() const = 0;
};

/// The device's own time.
class SystemClock : public Clock {
public:
    double MonotonicSeconds() const override;
    UtcTime UtcNow() const override { return std::chrono::system_clock::now(); }
};

/// Time that passes only when told to.
class SteppedClock : public Clock {
public:
    explicit SteppedClock(UtcTime start = std::chrono::system_clock::now()) : start_(start) {}

    void Advance(double seconds) { seconds_ += seconds; }
    double MonotonicSeconds() const override { return seconds_; }
    UtcTime UtcNow() const override;

private:
    UtcTime start_;
    std::atomic<double> seconds_ = 0;
};

}  // namespace engine
