/*
 * Writes a PlayerInfo to bytes and reads it back through one shared format, built on first use.
 */
#include "ludo/net/player_info.h"

#include "ludo/gameplay/rules/records.h"
#include "wire/record.h"

namespace qo::ludo::networking {
namespace {

const wire::RecordFormat<PlayerInfo>& Format() {
    static const wire::RecordFormat<PlayerInfo> format{
        "qo.ludo.networking.PlayerInfo",
        gameplay::kRecordLibrary,
        {{"<PlayerName>k__BackingField", &PlayerInfo::PlayerName},
         {"<ActorNo>k__BackingField", &PlayerInfo::ActorNo},
         {"<AccountNo>k__BackingField", &PlayerInfo::AccountNo},
         {"<AvatarId>k__BackingField", &PlayerInfo::AvatarId},
         {"<Color>k__BackingField", &PlayerInfo::Color}}};
    return format;
}

}  // namespace

wire::Bytes PlayerInfo::ToBytes() const {
    return Format().Write(*this);
}

std::optional<PlayerInfo> PlayerInfo::FromBytes(wire::ByteSpan bytes, std::string* refusal) {
    return Format().Read(bytes, refusal);
}

}  // namespace qo::ludo::networking
