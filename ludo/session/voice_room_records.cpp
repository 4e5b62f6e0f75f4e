/*
 * Turns each request record into the JSON text that is posted to the voice service. The overloads
 * build the nested objects by hand and share one way of writing them out.
 */
#include "ludo/session/voice_room_records.h"

#include <nlohmann/json.hpp>

namespace qo::ludo::game {
namespace {

using Json = nlohmann::ordered_json;

// Writes compact text on one line. Bytes that are not valid UTF-8, as a room name may hold, become
// the replacement character, where the library's default would throw.
std::string Dump(const Json& body) {
    return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string ToJsonText(const CreateRoomRequestData& request) {
    const RoomRecord& room = request.roomRecord;
    return Dump({{"createdBy", request.createdBy},
                 {"roomRecord",
                  {{"userID", room.userID}, {"roomType", room.roomType}, {"roomName", room.roomName}}}});
}

std::string ToJsonText(const JoinRoomRequestData& request) {
    const RoomParicipiantRecord& member = request.roomParicipiantRecord;
    return Dump({{"createdBy", request.createdBy},
                 {"roomParicipiantRecord", {{"roomID", member.roomID}, {"createdBy", member.createdBy}}}});
}

std::string ToJsonText(const RoomMuteRequestData& request) {
    const RoomParicipiantRecordMute& member = request.roomParicipiantRecord;
    return Dump({{"createdBy", request.createdBy},
                 {"roomParicipiantRecord", {{"roomID", member.roomID}, {"isMute", member.isMute}}}});
}

// This body is flat, unlike the others: user 7 silencing room "a1" gives
// {"fromUserId":7,"toRoomId":"a1","on":true}.
std::string ToJsonText(const UserSpeakerRequestData& request) {
    return Dump({{"fromUserId", request.fromUserId}, {"toRoomId", request.toRoomId}, {"on", request.on}});
}

}  // namespace qo::ludo::game
