#pragma once

#include "chess/game/names.h"
#include "engine/net/relay_component.h"

namespace ReDuzur::Networking {

/// Chess's connection to the room service. Its events are static, so that screens can listen while they are
/// shown.
class RelayManager : public engine::RelayComponent {
public:
    static inline Ref<RelayManager> Instance;

    static inline Event<> OnConnectedToRelay;
    static inline Event<> OnJoinRoomSuccessful;
    static inline Event<engine::RoomFailure, const std::string&> OnJoinRandomRoomFailedRelayEvent;
    static inline Event<engine::RoomFailure, const std::string&> OnCreateRoomFailedEvent;
    /// An int is an actor number.
    static inline Event<int> OnPlayerEnteredRelayRoom;
    static inline Event<const engine::RoomPlayer&> OnPlayerLeftRelayRoom;
    static inline Event<> OnLeftRelayRoom;
    static inline Event<int> OnMasterClientSwitchedRelayEvent;
    static inline Event<int> OnPlayerPropertiesUpdateRelayEvent;
    static inline Event<engine::DisconnectCause> OnDisconnectedFromRelay;

    /// Whether people who are present hold all the seats.
    bool IsRoomFull() const { return IsInRoom() && ActiveRealPlayersCount() >= CurrentRoom()->maxPlayers; }
    /// The master shuts the door behind it, so that nobody joins a room that has been given up.
    void CloseRoomAndLeave();

private:
    void OnCreate() override;
    engine::RoomSettings ConnectionSettings() const override;
};

inline RelayManager& Relay() {
    return *RelayManager::Instance;
}

}  // namespace ReDuzur::Networking
