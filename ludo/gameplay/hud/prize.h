#pragma once

#include <optional>
#include <string>

namespace qo::ludo::gameplay {

/// "1st" to "4th".
std::string OrdinalOf(int place);

/// What the local player's place in the game that has just ended is worth.
struct Reward {
    /// A win, or a place that is paid.
    bool isCelebrated = false;
    /// What a paid place brings, when that is known.
    std::optional<int> coins;
};
Reward RewardOf(int place);

/// Reports the local player's place in a tournament, or asks for the payout that it earns in a game that
/// had an entry fee. The wallet lets only one claim of a game through.
void ClaimPrize(int place);

}  // namespace qo::ludo::gameplay
