/*
 * Converts between cells and positions and finds a cell's neighbours, all by which rows are
 * shifted.
 */
#include "minigames/bubble/rules/hex_grid.h"

#include <algorithm>
#include <cmath>

#include "minigames/bubble/rules/playfield.h"

namespace BubbleShooter {
namespace {

/// Halves go to the even number.
int Rounded(float value) {
    return static_cast<int>(std::lrint(value));
}

}  // namespace

engine::Vec2 HexGrid::Center(Cell cell) const {
    const float shift = CheckLeftDisplacement(cell.y) ? 0 : BUBBLE_RADIUS / 2;
    return {BUBBLE_RADIUS * static_cast<float>(cell.x) + shift,
            (BUBBLE_RADIUS + reduceY) * static_cast<float>(cell.y)};
}

Cell HexGrid::Nearest(engine::Vec2 position) const {
    // The row comes first, since the shift and the last column depend on it. With both members at
    // their defaults, (1.2, -0.5) gives row -1, a long one, and column 3, from 1.2 / 0.425 = 2.8.
    const int row = std::min(Rounded(position.y / (BUBBLE_RADIUS + reduceY)), 0);
    const int column = Rounded((position.x - Center({0, row}).x) / BUBBLE_RADIUS);
    return {std::clamp(column, 0, CheckLeftDisplacement(row) ? kLastColumn : kLastColumn - 1), row};
}

std::array<Cell, 6> HexGrid::Neighbours(Cell cell) const {
    const auto [x, y] = cell;
    // A short row's cell x touches x and x + 1 in the rows beside it, a long row's x - 1 and x.
    // Cells outside the grid are returned too.
    const int left = CheckLeftDisplacement(y) ? x - 1 : x;
    return {{{x - 1, y}, {left, y + 1}, {left + 1, y + 1}, {x + 1, y}, {left, y - 1}, {left + 1, y - 1}}};
}

}  // namespace BubbleShooter
