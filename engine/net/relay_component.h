#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/net/room_client.h"

namespace engine {

/// The connection layer that the board games share. A game's `RelayManager` derives from it, gives its
/// settings, and passes the events of `Client()` and `ReadyForMatchmaking` on under its own names.
/// An operation that needs a room does nothing outside one.
class RelayComponent : public Component {
public:
    RelayComponent();

    /// Events, remote objects and all else that this layer does not wrap.
    RoomClient& Client() { return client_; }
    const RoomClient& Client() const { return client_; }

    /// The client may look for a room: it has connected, or Connect found it connected already.
    Event<> ReadyForMatchmaking;

    /// While an earlier connection is still being wound up, connects as soon as that has ended.
    void Connect();
    void Disconnect();
    bool ReconnectAndRejoin() { return client_.ReconnectAndRejoin(); }

    void JoinRandomRoom(wire::Table expected) { client_.JoinRandomRoom(std::move(expected)); }
    void JoinOrCreateRoom(const std::string& roomName, int maxPlayer, int roomTTLInSec, int playerTTLInSec,
                          wire::Table properties, bool isPublicRoom,
                          std::vector<std::string> lobbyProperties = {});
    void CreateRoom(const std::string& roomName, int maxPlayer, int roomTTLInSec, int playerTTLInSec,
                    wire::Table properties, bool isPublicRoom);
    void JoinRoom(const std::string& roomName) { client_.JoinRoom(roomName); }
    bool RejoinRoom(const std::string& roomName) { return client_.RejoinRoom(roomName); }
    /// The seat is kept for the player time-to-live.
    void LeaveRoom() { client_.LeaveRoom(); }
    /// Disconnects once the service has confirmed the leave, or at once outside a room.
    void LeaveRoomAndDisconnect();

    void SetRoomState(bool isOpen) { client_.SetRoomOpen(isOpen); }
    void SetRoomProperties(const wire::Table& properties) { client_.SetRoomProperties(properties); }
    void SetPlayerProperties(const wire::Table& properties) { client_.SetPlayerProperties(properties); }
    void KickPlayer(int actorNo) { client_.Kick(actorNo); }
    void SwitchMasterClient(int playerId);
    /// Hands the role on to the next active player, if this client has it.
    void SwitchMasterClient();

    bool IsConnected() const { return client_.IsConnected(); }
    PeerState NetworkState() const { return client_.State(); }
    bool IsInRoom() const { return client_.IsInRoom(); }
    const Room* CurrentRoom() const { return client_.CurrentRoom(); }
    /// Empty outside a room.
    std::string RoomName() const;
    bool IsMasterClient() const { return client_.IsMaster(); }
    /// Whether the master is inactive.
    bool IsInMasterIsActive() const;
    std::int32_t ServerTime() const { return client_.ServerTime(); }
    int Ping() const { return client_.PingMilliseconds(); }
    int CurrentPlayerActorNo() const { return client_.LocalActor(); }

    // Actor numbers ascend, and the lists are empty outside a room.

    wire::IntArray GetRealPlayersActorNumbers() const;
    wire::IntArray GetActiveRealPlayersActorNumbers() const;
    wire::IntArray GetInactivePlayersActorNumbers() const;
    int RealPlayersCount() const { return static_cast<int>(GetRealPlayersActorNumbers().size()); }
    int ActiveRealPlayersCount() const { return static_cast<int>(GetActiveRealPlayersActorNumbers().size()); }
    /// Null outside a room.
    const wire::Table* GetRoomCustomProperties() const;
    /// Null also when the room has no such player.
    const wire::Table* GetPlayerCustomProperties(int actorId) const;

protected:
    /// Asked for at each new connection.
    virtual RoomSettings ConnectionSettings() const = 0;

private:
    void OnDisconnected(DisconnectCause cause);

    RoomClient client_;
    bool disconnectOnLeaving_ = false;
    bool connectAgain_ = false;
};

}  // namespace engine
