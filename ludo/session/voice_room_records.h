#pragma once

#include <string>

// The bodies of the voice service's requests. A field's name is its JSON key, misspellings included.
namespace qo::ludo::game {

struct RoomRecord {
    int userID = 0;
    int roomType = 0;
    std::string roomName;
};

struct CreateRoomRequestData {
    int createdBy = 0;
    RoomRecord roomRecord;
};

struct RoomParicipiantRecord {
    std::string roomID;
    int createdBy = 0;
};

/// Also for leaving.
struct JoinRoomRequestData {
    int createdBy = 0;
    RoomParicipiantRecord roomParicipiantRecord;
};

struct RoomParicipiantRecordMute {
    std::string roomID;
    bool isMute = false;
};

struct RoomMuteRequestData {
    int createdBy = 0;
    RoomParicipiantRecordMute roomParicipiantRecord;
};

struct UserSpeakerRequestData {
    int fromUserId = 0;
    std::string toRoomId;
    /// True silences the speaker.
    bool on = false;
};

std::string ToJsonText(const CreateRoomRequestData& request);
std::string ToJsonText(const JoinRoomRequestData& request);
std::string ToJsonText(const RoomMuteRequestData& request);
std::string ToJsonText(const UserSpeakerRequestData& request);

}  // namespace qo::ludo::game
