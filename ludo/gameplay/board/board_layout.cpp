#include "ludo/gameplay/board/board_layout.h"

namespace qo::ludo::gameplay::layout {
namespace {

using engine::Vec2;

/// Seat 0's stretch: up its own arm, out along the left one, and across that one's end.
// clang-format off
constexpr std::array<std::array<float, 2>, kTilesPerStretch> kStretchCells{{
    {-1, -6}, {-1, -5}, {-1, -4}, {-1, -3}, {-1, -2},
    {-2, -1}, {-3, -1}, {-4, -1}, {-5, -1}, {-6, -1}, {-7, -1},
    {-7, 0}, {-7, 1}}};
// clang-format on
constexpr float kColumnMouthCell = -6;
constexpr float kYardCell = -4.5f;
constexpr float kBaseSpreadCells = 0.9f;

Vec2 ForSeat(int seat, Vec2 cell) {
    for (int turn = 0; turn < seat; ++turn) cell = {cell.y, -cell.x};
    return cell * kCellUnits;
}

}  // namespace

Vec2 TrackPoint(int trackIndex) {
    const auto [x, y] = kStretchCells.at(static_cast<size_t>(trackIndex % kTilesPerStretch));
    return ForSeat(trackIndex / kTilesPerStretch, {x, y});
}

Vec2 ColumnPoint(int seat, int step) {
    return ForSeat(seat, {0, kColumnMouthCell + static_cast<float>(step)});
}

Vec2 YardCenter(int seat) {
    return ForSeat(seat, Vec2{kYardCell});
}

Vec2 BasePoint(int seat, int pawnIndex) {
    const Vec2 corner{pawnIndex % 2 == 0 ? -1 : 1, pawnIndex < 2 ? 1 : -1};
    return YardCenter(seat) + corner * kBaseSpreadCells * kCellUnits;
}

}  // namespace qo::ludo::gameplay::layout
