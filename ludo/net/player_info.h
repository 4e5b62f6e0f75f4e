#pragma once

#include <optional>
#include <string>

#include "wire/value.h"

namespace qo::ludo::networking {

/// What every client needs to seat a player. It lies in the room property "pinfo_{0}".
struct PlayerInfo {
    PlayerInfo() = default;
    /// `respectiveId` is no part of the record.
    PlayerInfo(std::optional<std::string> name, int actorNo, int userAccntNo,
               const std::string& /*respectiveId*/, wire::Byte avatarId, wire::Byte color)
        : PlayerName(std::move(name)),
          ActorNo(actorNo),
          AccountNo(userAccntNo),
          AvatarId(avatarId),
          Color(color) {}

    std::optional<std::string> PlayerName;
    int ActorNo = 0;
    int AccountNo = 0;
    wire::Byte AvatarId = 0;
    wire::Byte Color = 0;

    wire::Bytes ToBytes() const;
    /// Nothing unless `bytes` hold exactly one such record; then `refusal`, if given, says why.
    static std::optional<PlayerInfo> FromBytes(wire::ByteSpan bytes, std::string* refusal = nullptr);
};

}  // namespace qo::ludo::networking
