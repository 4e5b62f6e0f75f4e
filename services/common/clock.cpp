#include "services/common/clock.h"

namespace services {

Clock::Clock(Mode mode, UtcTime startUtc) : mode_(mode), startUtc_(startUtc) {}

Clock::Duration Clock::Now() const {
    const Duration stepped(steppedMicroseconds_.load());
    if (IsStepped()) return stepped;
    return stepped + std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start_);
}

}  // namespace services
