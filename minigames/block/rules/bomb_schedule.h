#pragma once

namespace BlockBuilder {

/// What the counter of a new bomb shows.
inline constexpr int kBombFuseMoves = 9;

/// Bombs come after every fifth move at first, and after every second in the end.
constexpr bool BringsBomb(int move) {
    if (move <= 10) return move % 5 == 0;
    if (move <= 30) return move % 4 == 2;
    if (move <= 48) return (move - 30) % 3 == 0;
    return move % 2 == 0;
}

}  // namespace BlockBuilder
