#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

/// Starts calls one after the other, for a service that must get them in order: an opponent may forfeit
/// within moments of the fee, and a payout that arrived first would be refused.
class CallQueue : public engine::Tracked {
public:
    /// Starts a call, and runs its argument when the call has been answered, whether well or badly.
    using Call = std::function<void(std::function<void()> answered)>;

    /// A call that is never answered holds up the next for no longer than this, in real seconds.
    static constexpr double kLongestWaitSeconds = 15;

    /// Starts `call` at once if the queue is idle.
    void Add(Call call);
    bool IsIdle() const { return lastAnswered_ == lastAdded_; }

private:
    engine::Routine StartInTurn(int turn, Call call);

    int lastAdded_ = 0;
    int lastAnswered_ = 0;
};
