#pragma once

#include <array>
#include <optional>
#include <string>

#include "ludo/gameplay/rules/player_colors.h"
#include "wire/bytes.h"

/// Turns colours round the board, and records into bytes and back.
namespace qo::ludo::gameplay::GamePlayUtility {

inline constexpr std::array baseColors{PlayerColors::Red, PlayerColors::Green, PlayerColors::Yellow,
                                       PlayerColors::Blue};

/// The colour of the seat that is `playerIndex` places clockwise from the local player's.
constexpr PlayerColors GetColorBasedOnRotation(int playerIndex, PlayerColors myPlayerColor) {
    return baseColors[static_cast<size_t>(playerIndex + static_cast<int>(myPlayerColor)) % baseColors.size()];
}

/// The degrees by which the board's picture is turned to bring `color` to the local player's corner.
constexpr int GetBoardRotationAngle(PlayerColors color) {
    const int quarterTurns = static_cast<int>(color);
    return quarterTurns < kColorCount ? quarterTurns * 90 : 0;
}

/// The MS-NRBF form of a record that has `ToBytes` and `FromBytes`.
template <class T>
wire::Bytes ObjectToByteArray(const T& obj) {
    return obj.ToBytes();
}
/// No record gives no bytes, which is not the same as an empty array.
template <class T>
std::optional<wire::Bytes> ObjectToByteArray(const std::optional<T>& obj) {
    return obj ? std::optional(obj->ToBytes()) : std::nullopt;
}

/// Nothing unless `bytes` hold exactly one sound `T`; then `refusal`, if given, says why.
template <class T>
std::optional<T> ByteArrayToObject(wire::ByteSpan bytes, std::string* refusal = nullptr) {
    return T::FromBytes(bytes, refusal);
}

}  // namespace qo::ludo::gameplay::GamePlayUtility
