#pragma once

#include <vector>

#include "sdk/host/kuv_game_config.h"

namespace KUVSDK {

/// The prize for each rank. Where two entries cover one rank, the first holds.
class PrizeMap {
public:
    static constexpr int kNoPrize = -1;

    PrizeMap() = default;
    explicit PrizeMap(const std::vector<PrizeTable>& entries);

    int PrizeOf(int rank) const;

private:
    struct Range {
        int lower;
        int upper;
        int prize;
    };

    std::vector<Range> ranges_;
};

}  // namespace KUVSDK
