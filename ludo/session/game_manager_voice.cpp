// The session's requests to the voice service.

#include "framework/web/authorized_request.h"
#include "ludo/session/game_manager.h"
#include "ludo/session/service_replies.h"
#include "ludo/session/voice_room_records.h"
#include "ludo/shell/deployment.h"

namespace qo::ludo::game {
namespace {

constexpr int kGameRoomType = 5;
constexpr char kNoRoomToJoin[] = "can't join an empty voice rooom !!!";
constexpr char kNoRoomToHear[] = "can't Handle speaker an empty voice rooom !!!";

}  // namespace

// The old id goes at once, so until the reply arrives the other requests find no room. A failed
// request leaves the id empty, and the caller is not told.
void GameManager::CreateVoiceRoom(const std::string& roomId) {
    voiceRoomID.clear();
    // The serial marks this request as the latest. If it is 4 here and a leave or another create
    // raises it to 5, the reply to 4 no longer matches and its id is dropped.
    const auto keepId = [this, serial = ++voiceRoomSerial_](const std::string& reply) {
        if (serial == voiceRoomSerial_) voiceRoomID = ServiceReplies::VoiceRoomId(reply);
    };
    const CreateRoomRequestData request{userID, {userID, kGameRoomType, roomId}};
    PostToVoiceService("/Room/CreateGameRoom", ToJsonText(request), keepId, {});
}

void GameManager::JoinVoiceRoom(Callback onFinish) {
    if (!HasVoiceRoom(kNoRoomToJoin, onFinish)) return;
    const JoinRoomRequestData request{userID, {voiceRoomID, userID}};
    PostToVoiceService("/Room/JoinRoom", ToJsonText(request), {}, std::move(onFinish));
}

void GameManager::LeaveVoiceRoom(Callback onFinish) {
    // Raised before the check for a room, since a create may still be waiting for its reply while
    // the id is empty.
    ++voiceRoomSerial_;
    if (!HasVoiceRoom(kNoRoomToJoin, onFinish)) return;
    // The id is taken out as the request is built, so a second leave finds no room, and a failed
    // request does not bring the id back.
    const JoinRoomRequestData request{userID, {std::exchange(voiceRoomID, {}), userID}};
    PostToVoiceService("/Room/LeaveRoom", ToJsonText(request), {}, std::move(onFinish));
}

void GameManager::MuteAndUnMuteVoiceRoom(bool isMute, Callback onFinish) {
    if (!HasVoiceRoom(kNoRoomToJoin, onFinish)) return;
    const RoomMuteRequestData request{userID, {voiceRoomID, isMute}};
    // The flag follows the service: this call changes it only on success, and before onFinish
    // runs.
    const auto remember = [this, isMute](const std::string&) { isVoiceMuted = isMute; };
    PostToVoiceService("/Room/Mute_UnMute", ToJsonText(request), remember, std::move(onFinish));
}

void GameManager::UserSpeakerVoiceRoom(bool isSpeakerMute, Callback onFinish) {
    if (!HasVoiceRoom(kNoRoomToHear, onFinish)) return;
    const UserSpeakerRequestData request{userID, voiceRoomID, isSpeakerMute};
    const auto remember = [this, isSpeakerMute](const std::string&) { isSpeakerMuted = isSpeakerMute; };
    PostToVoiceService("/Room/UserSpeakerOnOff", ToJsonText(request), remember, std::move(onFinish));
}

// Without a room it runs onFinish itself before returning, so the caller must just return and not
// run it again.
bool GameManager::HasVoiceRoom(const char* complaint, const Callback& onFinish) const {
    if (!voiceRoomID.empty()) return true;
    engine::Log::Error("{}", complaint);
    if (onFinish) onFinish();
    return false;
}

void GameManager::PostToVoiceService(const std::string& path, const std::string& body,
                                     std::function<void(const std::string&)> onSuccess, Callback onFinish) {
    // The path must begin with a slash, as none is added here. Both delegates hold onFinish
    // because either may end the request, and it is not told which one did.
    framework::AuthorizedJsonPost(*this, Deployment::voiceServiceBaseUrl() + path, accessToken)
        .AddRawData(body)
        .SetOnSuccessDelegate([onSuccess, onFinish](Web&, const Web::Response& response) {
            if (onSuccess) onSuccess(response.GetText());
            if (onFinish) onFinish();
        })
        .SetOnFailureDelegate([onFinish](Web&, const Web::Response&) {
            if (onFinish) onFinish();
        })
        .Connect();
}

}  // namespace qo::ludo::game
