#pragma once

#include "engine/core/math.h"
#include "ludo/gameplay/rules/positions.h"

/// Where things lie on the 15 x 15 board, in board units from its centre. Seat 0 is the bottom left corner,
/// and the others follow clockwise; each is the one before, turned by a quarter.
namespace qo::ludo::gameplay::layout {

inline constexpr int kSeatCount = 4;
inline constexpr int kCellsPerSide = 15;
inline constexpr float kCellUnits = 24;

/// The track is four equal stretches, each beginning with a seat's start tile. Every device has its own
/// player at seat 0, so whatever lies on the track must repeat with each stretch.
inline constexpr int kTilesPerStretch = 13;
inline constexpr int kTrackTiles = kSeatCount * kTilesPerStretch;
inline constexpr int kStarOffset = 8;
inline constexpr int kSlingOffset = 7;
inline constexpr int kColumnTiles = kHomeIndex - kLastTrackIndex;

constexpr bool IsSafe(int trackIndex) {
    const int offset = trackIndex % kTilesPerStretch;
    return offset == 0 || offset == kStarOffset;
}

/// The track tile at that index of a seat's path.
constexpr int TrackIndex(int seat, int pathIndex) {
    return (seat * kTilesPerStretch + pathIndex) % kTrackTiles;
}

engine::Vec2 TrackPoint(int trackIndex);
/// `step` counts from the column's mouth; the last one is home.
engine::Vec2 ColumnPoint(int seat, int step);
engine::Vec2 YardCenter(int seat);
engine::Vec2 BasePoint(int seat, int pawnIndex);

}  // namespace qo::ludo::gameplay::layout
