#pragma once

#include <optional>
#include <string>

#include "wire/bytes.h"

namespace ReDuzur::Networking {

/// What a room keeps about one player of its match.
struct PlayerInfo {
    std::string PlayerName;
    std::int32_t ActorNo = 0;
    /// 0 for a bot.
    std::int32_t AccountNo = 0;
    std::uint8_t AvatarId = 1;
    std::uint8_t Color = 1;
};

namespace GamePlayUtility {

wire::Bytes ObjectToByteArray(const PlayerInfo& info);
/// Nothing unless the bytes are exactly one such record; then `refusal`, if given, says why.
std::optional<PlayerInfo> ByteArrayToObject(wire::ByteSpan bytes, std::string* refusal = nullptr);

}  // namespace GamePlayUtility

}  // namespace ReDuzur::Networking
