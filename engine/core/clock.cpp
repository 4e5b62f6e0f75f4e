#include "engine/core/clock.h"

#include <ctime>

namespace engine {

double SystemClock::MonotonicSeconds() const {
    // Unlike the steady clock, this one goes on while a phone sleeps.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

UtcTime SteppedClock::UtcNow() const {
    return start_ +
           std::chrono::duration_cast<UtcTime::duration>(std::chrono::duration<double>(seconds_.load()));
}

}  // namespace engine
