// The voice service: who is in which room, and who is muted.

#include <nlohmann/json.hpp>

#include "services/backend/endpoints.h"

namespace services::backend {
namespace {

using nlohmann::json;

int CallerAs(const Call& call, const json& userId) {
    return call.CallerAs(std::to_string(userId.get<std::int64_t>()));
}

VoiceRoom& RoomWithId(Platform& platform, const json& id) {
    const auto found = platform.voiceRoomsById.find(id.get<std::string>());
    if (found == platform.voiceRoomsById.end()) throw HttpError(kNotFound, "no such voice room");
    return found->second;
}

VoiceSeat& SeatIn(VoiceRoom& room, int account) {
    const auto found = room.seatsByAccount.find(account);
    if (found == room.seatsByAccount.end()) throw HttpError(kNotFound, "not in this voice room");
    return found->second;
}

json Describe(const VoiceRoom& room) {
    json participants = json::array();
    for (const auto& [account, seat] : room.seatsByAccount) {
        participants.push_back(
            {{"userID", account}, {"isMute", seat.muted}, {"isSpeakerMute", seat.speakerMuted}});
    }
    return Success(participants);
}

json CreateRoom(Platform& platform, const Call& call) {
    const json body = call.JsonBody();
    CallerAs(call, body.at("createdBy"));
    // Every player of a match asks for its room, and all must get the same one.
    const auto name = body.at("roomRecord").at("roomName").get<std::string>();
    const std::string newId = fmt::format("voice-{}", platform.voiceRoomsById.size() + 1);
    const std::string& id = platform.voiceRoomIdsByName.try_emplace(name, newId).first->second;
    platform.voiceRoomsById.try_emplace(id);
    return {{"status", true}, {"roomRecord", {{"id", id}, {"roomName", name}}}};
}

json JoinRoom(Platform& platform, const Call& call) {
    const json body = call.JsonBody();
    const int account = CallerAs(call, body.at("createdBy"));
    VoiceRoom& room = RoomWithId(platform, body.at("roomParicipiantRecord").at("roomID"));
    room.seatsByAccount.try_emplace(account);
    return Describe(room);
}

json LeaveRoom(Platform& platform, const Call& call) {
    const json body = call.JsonBody();
    const int account = CallerAs(call, body.at("createdBy"));
    VoiceRoom& room = RoomWithId(platform, body.at("roomParicipiantRecord").at("roomID"));
    room.seatsByAccount.erase(account);
    return Describe(room);
}

json SetMute(Platform& platform, const Call& call) {
    const json body = call.JsonBody();
    const int account = CallerAs(call, body.at("createdBy"));
    const json& record = body.at("roomParicipiantRecord");
    VoiceRoom& room = RoomWithId(platform, record.at("roomID"));
    SeatIn(room, account).muted = record.at("isMute").get<bool>();
    return Describe(room);
}

json SetSpeaker(Platform& platform, const Call& call) {
    const json body = call.JsonBody();
    const int account = CallerAs(call, body.at("fromUserId"));
    VoiceRoom& room = RoomWithId(platform, body.at("toRoomId"));
    // Despite its name, "on" is true when the speaker is to be silent.
    SeatIn(room, account).speakerMuted = body.at("on").get<bool>();
    return Describe(room);
}

constexpr Endpoint kEndpoints[] = {
    {"POST", "/Room/CreateGameRoom", CreateRoom},   {"POST", "/Room/JoinRoom", JoinRoom},
    {"POST", "/Room/LeaveRoom", LeaveRoom},         {"POST", "/Room/Mute_UnMute", SetMute},
    {"POST", "/Room/UserSpeakerOnOff", SetSpeaker},
};

}  // namespace

std::span<const Endpoint> VoiceEndpoints() {
    return kEndpoints;
}

}  // namespace services::backend
