#pragma once

#include <optional>
#include <vector>

namespace qo::ludo::gameplay {

/// Every seated player, first place first; nothing while two or more are still playing. Winners come in the
/// order they won, even if they left afterwards, and leavers last, the last to leave first.
std::optional<std::vector<int>> FinalRanking(const std::vector<int>& seated, const std::vector<int>& winners,
                                             const std::vector<int>& leavers);

}  // namespace qo::ludo::gameplay
