#pragma once

namespace BlockBuilder {

inline constexpr int kPointsPerSquare = 5;
inline constexpr int kPointsPerLine = 20;

/// Lines that are completed by one shape count as the square of their number.
constexpr int PointsFor(int squares, int lines) {
    return kPointsPerSquare * squares + kPointsPerLine * lines * lines;
}

}  // namespace BlockBuilder
