/*
 * Turns the prize table's texts into number ranges once, so that a lookup is a plain search in
 * table order.
 */
#include "sdk/session/prize_map.h"

#include <algorithm>

#include "engine/core/log.h"
#include "sdk/data/text.h"

namespace KUVSDK {

PrizeMap::PrizeMap(const std::vector<PrizeTable>& entries) {
    for (const PrizeTable& entry : entries) {
        if (std::ranges::count(entry.rank, '-') > 1) continue;
        const size_t dash = entry.rank.find('-');
        const int lower = ParseInt(entry.rank.substr(0, dash));
        // "4-10" gives 4 to 10. Without a dash the whole text is the lower bound and serves as the
        // upper one too, so "3" covers rank 3 alone.
        const int upper = dash == std::string::npos ? lower : ParseInt(entry.rank.substr(dash + 1));
        const int prize = ParseInt(entry.prize);
        if (prize == kNoPrize || upper < lower) continue;
        engine::Log::Info("Rank=>{}::{}", entry.rank, prize);
        ranges_.push_back({lower, upper, prize});
    }
}

int PrizeMap::PrizeOf(int rank) const {
    const auto range =
        std::ranges::find_if(ranges_, [rank](const Range& r) { return r.lower <= rank && rank <= r.upper; });
    return range == ranges_.end() ? kNoPrize : range->prize;
}

}  // namespace KUVSDK
