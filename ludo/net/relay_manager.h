#pragma once

#include <string>

#include "engine/net/relay_component.h"

namespace qo::ludo::networking {

/// Ludo's connection to the room service. It outlives scenes, and republishes the service's callbacks.
class RelayManager : public engine::RelayComponent {
public:
    using RoomFailedEvent = engine::Event<engine::RoomFailure, const std::string&>;

    /// Keeps Ludo's clients apart from other games'.
    static constexpr char kApplicationId[] = "movra.ludo";

    /// The one that was created last. One is created if there is none, except during a teardown.
    static engine::Ref<RelayManager> Instance();

    /// Connected, and free to look for a room.
    static inline engine::Event<> onConnectToRelayEvent;
    static inline engine::Event<> onLeftRoomRelayEvent;
    static inline engine::Event<engine::DisconnectCause> onDisconnectedFromRelayEvent;
    /// Joined, created or rejoined.
    static inline engine::Event<> onJoinRoomSuccessfulEvent;
    static inline RoomFailedEvent onJoinRandomRoomFailedEvent;
    static inline RoomFailedEvent onJoinRoomFailedEvent;
    static inline RoomFailedEvent onCreateRoomFailedEvent;
    /// For good, or as inactive.
    static inline engine::Event<const engine::RoomPlayer&> onPlayerLeftRelayEvent;
    // These three carry an actor number.
    static inline engine::Event<int> onPlayerEnteredRelayEvent;
    static inline engine::Event<int> onMasterClientSwitchRelayEvent;
    static inline engine::Event<int> onPlayerPropertiesUpdateRelayEvent;
    /// A coded event of the room.
    static inline engine::Event<const engine::RoomEvent&> onEventReceived;
    /// With the actor who wrote, and exactly what it wrote.
    static inline engine::Event<int, const wire::Table&> onRoomPropertiesWritten;

private:
    void OnCreate() override;
    engine::RoomSettings ConnectionSettings() const override;

    static inline engine::Ref<RelayManager> instance;
};

}  // namespace qo::ludo::networking
