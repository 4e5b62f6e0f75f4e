/*
 * Wraps a `RoomClient` for a game: requests are passed on to it, and questions about the room are
 * answered from the state it holds. Two flags carry a wish across frames. `disconnectOnLeaving_`
 * waits for LeftRoom and then closes the connection, and `connectAgain_` waits for Disconnected
 * and then opens a new one. The constructor's listeners act on the first flag, and
 * `OnDisconnected` settles both.
 */
#include "engine/net/relay_component.h"

#include "engine/core/log.h"
#include "engine/core/main_thread.h"

namespace engine {
namespace {

RoomOptions MakeOptions(int maxPlayers, int roomTtlSeconds, int playerTtlSeconds, wire::Table properties,
                        bool visible, std::vector<std::string> lobbyKeys) {
    // A time-to-live of 60 seconds becomes 60000. The product is an int, so with 32 bits the
    // longest time that fits is 2147483 seconds.
    constexpr int kMillisecondsPerSecond = 1000;
    // Designated initialisers must follow the order of the fields in `RoomOptions`, where the
    // player's time comes before the room's, unlike in the parameters.
    return {.maxPlayers = maxPlayers,
            .playerTtlMilliseconds = playerTtlSeconds * kMillisecondsPerSecond,
            .emptyRoomTtlMilliseconds = roomTtlSeconds * kMillisecondsPerSecond,
            .visible = visible,
            .properties = std::move(properties),
            .lobbyKeys = std::move(lobbyKeys)};
}

}  // namespace

RelayComponent::RelayComponent() {
    client_.Ready.Listen([this] { ReadyForMatchmaking.Raise(); });
    client_.Disconnected.Listen([this](DisconnectCause cause) { OnDisconnected(cause); });
    client_.LeftRoom.Listen([this] {
        if (disconnectOnLeaving_) client_.Disconnect();
    });
    client_.MasterChanged.Listen(
        [](int actor) { Log::Info("<color=brown>{} is New Master </color>", actor); });
    client_.PlayerPropertiesChanged.Listen([](int actor, const wire::Table& changed) {
        Log::Info("<color=purple>{} {}</color>", actor, wire::ToJson(changed));
    });
}

void RelayComponent::Connect() {
    // In both cases the old connection still has to end, and `RoomClient::Connect` would refuse
    // until then, so the wish is just noted for `OnDisconnected`.
    if (disconnectOnLeaving_ || client_.State() == PeerState::Disconnecting) {
        connectAgain_ = true;
    } else if (client_.IsConnected()) {
        ReadyForMatchmaking.Raise();
    } else if (client_.State() == PeerState::Disconnected) {
        // A reconnection may already be posted when a listener of Disconnected calls this.
        // Clearing the flag makes that task do nothing.
        connectAgain_ = false;
        client_.Connect(ConnectionSettings());
    }
    Log::Info("[Relay Manager] : Relay Manager Connected.");
}

void RelayComponent::Disconnect() {
    // Withdraws a reconnection that was asked for earlier, even one already posted.
    connectAgain_ = false;
    client_.Disconnect();
}

void RelayComponent::OnDisconnected(DisconnectCause cause) {
    // The connection can end before LeftRoom comes. Left set, the flag would close the next
    // connection at its first LeftRoom.
    disconnectOnLeaving_ = false;
    Log::Info("Disconnection cause: {}", NameOf(cause));
    // Posted, so that the other listeners hear of the end before the new beginning.
    if (!connectAgain_) return;
    MainThread::Post(GetHandle(), [this] {
        // The flag is read again here because Connect or Disconnect may have cleared it since the
        // task was posted.
        if (std::exchange(connectAgain_, false)) client_.Connect(ConnectionSettings());
    });
}

void RelayComponent::JoinOrCreateRoom(const std::string& roomName, int maxPlayer, int roomTTLInSec,
                                      int playerTTLInSec, wire::Table properties, bool isPublicRoom,
                                      std::vector<std::string> lobbyProperties) {
    client_.JoinOrCreateRoom(
        roomName, MakeOptions(maxPlayer, roomTTLInSec, playerTTLInSec, std::move(properties), isPublicRoom,
                              std::move(lobbyProperties)));
}

void RelayComponent::CreateRoom(const std::string& roomName, int maxPlayer, int roomTTLInSec,
                                int playerTTLInSec, wire::Table properties, bool isPublicRoom) {
    client_.CreateRoom(roomName, MakeOptions(maxPlayer, roomTTLInSec, playerTTLInSec, std::move(properties),
                                             isPublicRoom, {}));
}

void RelayComponent::LeaveRoomAndDisconnect() {
    connectAgain_ = false;
    // A leave already under way is not requested twice, as `LeaveRoom` would then fail and cut the
    // connection before the confirmation.
    if (!client_.IsLeavingRoom() && !client_.LeaveRoom()) return client_.Disconnect();
    disconnectOnLeaving_ = true;
    // Sends the leave now instead of at the end of the frame.
    client_.Flush();
}

void RelayComponent::SwitchMasterClient(int playerId) {
    Log::Warning("Switch Master New ");
    if (client_.MasterActor() == playerId) return;
    client_.SetMaster(playerId);
    client_.Flush();
}

void RelayComponent::SwitchMasterClient() {
    if (!client_.IsMaster()) return;
    Log::Warning("Switch Master to someone lese ");
    // Being master implies being in a room, so the pointer is not null here.
    const Room& room = *CurrentRoom();
    wire::IntArray others = room.ActiveActors();
    std::erase(others, client_.LocalActor());
    // The next player gets the role, or else the first active one.
    const auto next = room.players.upper_bound(client_.LocalActor());
    const bool nextIsActive = next != room.players.end() && !next->second.inactive;
    if (!others.empty()) client_.SetMaster(nextIsActive ? next->first : others.front());
    client_.Flush();
}

std::string RelayComponent::RoomName() const {
    return IsInRoom() ? CurrentRoom()->name : "";
}

bool RelayComponent::IsInMasterIsActive() const {
    const RoomPlayer* master = client_.FindPlayer(client_.MasterActor());
    return master && master->inactive;
}

wire::IntArray RelayComponent::GetRealPlayersActorNumbers() const {
    return IsInRoom() ? CurrentRoom()->Actors() : wire::IntArray{};
}

wire::IntArray RelayComponent::GetActiveRealPlayersActorNumbers() const {
    return IsInRoom() ? CurrentRoom()->ActiveActors() : wire::IntArray{};
}

wire::IntArray RelayComponent::GetInactivePlayersActorNumbers() const {
    return IsInRoom() ? CurrentRoom()->InactiveActors() : wire::IntArray{};
}

// Points into the client's own room, so it must not be kept beyond the stay in that room.
const wire::Table* RelayComponent::GetRoomCustomProperties() const {
    return IsInRoom() ? &CurrentRoom()->properties : nullptr;
}

const wire::Table* RelayComponent::GetPlayerCustomProperties(int actorId) const {
    const RoomPlayer* player = client_.FindPlayer(actorId);
    return player ? &player->properties : nullptr;
}

}  // namespace engine
