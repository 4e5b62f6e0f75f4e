/*
 * Passes the room client's events on to static events, so that screens can subscribe without
 * holding the client. OnCreate publishes the instance and attaches the handlers;
 * ConnectionSettings supplies what the connection is opened with, and CloseRoomAndLeave ends a
 * stay in a room.
 */
#include "chess/app/net/relay_manager.h"

#include "chess/app/session/game_data.h"

namespace ReDuzur::Networking {

void RelayManager::CloseRoomAndLeave() {
    // The room must be shut while this client is still inside it, hence before the leave; a client
    // that isn't the master just leaves.
    if (IsMasterClient()) SetRoomState(false);
    LeaveRoomAndDisconnect();
}

void RelayManager::OnCreate() {
    using engine::RoomFailure;
    using engine::RoomPlayer;
    // Relay() dereferences this, so nothing may call Relay() before OnCreate has run.
    Instance = this;
    engine::RoomClient& client = Client();
    ReadyForMatchmaking.Listen([] { OnConnectedToRelay.Raise(); });
    client.JoinedRoom.Listen([] { OnJoinRoomSuccessful.Raise(); });
    client.JoinRandomFailed.Listen([](RoomFailure code, const std::string& message) {
        Log::Info("No random room available, so we create one.");
        OnJoinRandomRoomFailedRelayEvent.Raise(code, message);
    });
    client.CreateFailed.Listen(
        [](RoomFailure code, const std::string& message) { OnCreateRoomFailedEvent.Raise(code, message); });
    client.PlayerEntered.Listen(
        [](const RoomPlayer& player) { OnPlayerEnteredRelayRoom.Raise(player.actor); });
    client.PlayerLeft.Listen([](const RoomPlayer& player) { OnPlayerLeftRelayRoom.Raise(player); });
    client.LeftRoom.Listen([] { OnLeftRelayRoom.Raise(); });
    client.MasterChanged.Listen([](int actor) { OnMasterClientSwitchedRelayEvent.Raise(actor); });
    client.PlayerPropertiesChanged.Listen(
        [](int actor, const wire::Table&) { OnPlayerPropertiesUpdateRelayEvent.Raise(actor); });
    client.Disconnected.Listen([](engine::DisconnectCause cause) { OnDisconnectedFromRelay.Raise(cause); });
}

engine::RoomSettings RelayManager::ConnectionSettings() const {
    return {.applicationId = "movra.chess", .label = std::to_string(Session().userID)};
}

}  // namespace ReDuzur::Networking
