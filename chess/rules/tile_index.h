#pragma once

#include <cstdint>
#include <string>

namespace ChessEngine {

inline constexpr int kBoardSize = 8;

/// The address of a square: file `x` (0 = a) and rank `y` (0 = White's back rank). Also a step between two.
struct TileIndex {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr TileIndex() = default;
    constexpr TileIndex(int file, int rank) : x(file), y(rank) {}

    constexpr bool operator==(const TileIndex&) const = default;
    constexpr TileIndex operator+(TileIndex step) const { return {x + step.x, y + step.y}; }
    constexpr bool Equals(TileIndex other) const { return *this == other; }
    constexpr std::uint32_t GetHashCode() const { return static_cast<std::uint32_t>(y) * kBoardSize + x; }
    constexpr bool IsOnBoard() const { return x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize; }

    /// The algebraic name, such as "e2".
    std::string GetTileID() const;
    /// Such as "(4, 1)".
    std::string ToString() const;
};

}  // namespace ChessEngine
