#pragma once

#include <limits>

namespace Chess::Core {

/// Being mated in n plies scores n less than this, negated.
inline constexpr int immediateMateScore = 100000;
inline constexpr int positiveInfinity = 9999999;
inline constexpr int negativeInfinity = -positiveInfinity;

constexpr bool IsMateScore(int score) {
    constexpr int kLeastMateScore = immediateMateScore - 1000;
    return score != std::numeric_limits<int>::min() && (score > kLeastMateScore || score < -kLeastMateScore);
}

constexpr int NumPlyToMateFromScore(int score) {
    return immediateMateScore - (score < 0 ? -score : score);
}

}  // namespace Chess::Core
