/*
 * Turns a player record into bytes for the room's properties and back, with one format for both
 * directions.
 */
#include "chess/app/net/player_info.h"

#include "wire/record.h"

namespace ReDuzur::Networking::GamePlayUtility {
namespace {

// A field added to PlayerInfo travels only once it is listed here. Clients must agree on this
// table, since reading accepts nothing but an exact record.
const wire::RecordFormat<PlayerInfo> kFormat{"ReDuzur.Networking.PlayerInfo",
                                             "Movra.Chess",
                                             {{"PlayerName", &PlayerInfo::PlayerName},
                                              {"ActorNo", &PlayerInfo::ActorNo},
                                              {"AccountNo", &PlayerInfo::AccountNo},
                                              {"AvatarId", &PlayerInfo::AvatarId},
                                              {"Color", &PlayerInfo::Color}}};

}  // namespace

wire::Bytes ObjectToByteArray(const PlayerInfo& info) {
    return kFormat.Write(info);
}

std::optional<PlayerInfo> ByteArrayToObject(wire::ByteSpan bytes, std::string* refusal) {
    return kFormat.Read(bytes, refusal);
}

}  // namespace ReDuzur::Networking::GamePlayUtility
