#pragma once

#include <string>

namespace qo::ludo::gameplay {

/// "1st" to "4th".
std::string OrdinalOf(int place);

/// Reports the local player's place in a tournament, or asks for the payout that it earns in a game that
/// had an entry fee. The wallet lets only one claim of a game through.
void ClaimPrize(int place);

}  // namespace qo::ludo::gameplay
