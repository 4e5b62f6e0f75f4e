#pragma once

#include <array>
#include <vector>

namespace KUVSDK {

/// How a game tunes its bot. Times are seconds.
struct KUVBotData {
    std::vector<int> Scores;
    std::vector<int> PenaltyScore;
    float TotalGameTime = 60;
    /// The bot's target score is drawn from the first up to the second.
    std::array<int, 2> MinBotScore{};
    int timebetweenNegativeScore = 0;
    /// What an Extra and a Lower step of the default bot add; the second is usually negative.
    int botIncreaseAmount = 0;
    int botDecreaseAmount = 0;
    float minTimeSyncScore = 1;
    float maxTimeSyncScore = 3;
};

}  // namespace KUVSDK
