#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace qo::ludo::gameplay {

using Byte = std::uint8_t;

// A pawn's position is an index into its owner's path.
inline constexpr int kBaseIndex = -1;
inline constexpr int kStartIndex = 0;
inline constexpr int kLastTrackIndex = 50;
inline constexpr int kHomeIndex = 56;

inline constexpr int kPawnsPerSeat = 4;
/// The highest face of the dice, and the only one that brings a pawn out.
inline constexpr int kSix = 6;

/// One seat's pawns, by pawn index.
using SeatPositions = std::array<int, kPawnsPerSeat>;
/// Every seat's pawns, by player id.
using BoardPositions = std::map<int, SeatPositions>;

inline constexpr SeatPositions kAllInBase{kBaseIndex, kBaseIndex, kBaseIndex, kBaseIndex};
inline constexpr SeatPositions kAllHome{kHomeIndex, kHomeIndex, kHomeIndex, kHomeIndex};

constexpr bool IsDiceValue(int value) {
    return value >= 1 && value <= kSix;
}
constexpr bool IsPawnIndex(int index) {
    return index >= 0 && index < kPawnsPerSeat;
}
constexpr bool IsOnPath(int position) {
    return position >= kStartIndex && position <= kHomeIndex;
}
constexpr bool IsPosition(int position) {
    return position == kBaseIndex || IsOnPath(position);
}

/// A player's entry of a map by player id.
template <class T>
T EntryOr(const std::map<int, T>& entries, int playerId, std::type_identity_t<T> fallback) {
    const auto entry = entries.find(playerId);
    return entry == entries.end() ? fallback : entry->second;
}

inline bool IsListed(const std::vector<int>& playerIds, int playerId) {
    return std::ranges::find(playerIds, playerId) != playerIds.end();
}

/// Appends a player who is not listed yet. False for one who is.
inline bool ListOnce(std::vector<int>& playerIds, int playerId) {
    if (IsListed(playerIds, playerId)) return false;
    playerIds.push_back(playerId);
    return true;
}

}  // namespace qo::ludo::gameplay
