#pragma once

#include <array>

#include "engine/core/math.h"

namespace BubbleShooter {

/// A place on the board. Column 0 is the leftmost; row 0 is the top, and the rows below it are negative.
struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
};

constexpr bool IsOdd(int number) {
    return number % 2 != 0;
}

/// Rows of eleven cells that alternate with rows of ten, shifted right by half a cell.
/// Positions are relative to the top row's left end.
struct HexGrid {
    static constexpr int kLastColumn = 10;

    /// The even rows are the long ones.
    bool isStartWithLeft = false;
    /// Added to the distance between rows.
    float reduceY = 0;

    /// Whether the row is a long one.
    bool CheckLeftDisplacement(int row) const { return IsOdd(row) != isStartWithLeft; }
    engine::Vec2 Center(Cell cell) const;
    /// Always a cell that exists, also for a position above or beside the grid.
    Cell Nearest(engine::Vec2 position) const;
    /// Clockwise from the left to the right, then the two below from left to right.
    std::array<Cell, 6> Neighbours(Cell cell) const;
};

}  // namespace BubbleShooter
