/*
 * Turns the callbacks of one room client into static events, so that listeners need not hold the
 * manager or subscribe again when it is replaced. OnCreate does the wiring: most callbacks pass
 * through Forward unchanged, while a few are logged or cut down to an actor number first. Instance
 * finds or creates the manager on demand, and ConnectionSettings supplies the identity to connect
 * with.
 */
#include "ludo/net/relay_manager.h"

#include "framework/singleton/find_or_create.h"
#include "framework/text/string_color_extension.h"
#include "ludo/session/game_manager.h"

namespace qo::ludo::networking {
namespace {

using namespace StringColorExtension;
namespace Log = engine::Log;

/// Raises `to` whenever `from` is raised.
template <class... Args>
void Forward(const engine::Tracked& owner, engine::Event<Args...>& from, engine::Event<Args...>& to) {
    // The lambda keeps a reference to `to`, so the target must outlive the listener. The static
    // events used below do.
    from.Listen(owner, [&to](Args... args) { to.Raise(args...); });
}

}  // namespace

engine::Ref<RelayManager> RelayManager::Instance() {
    if (!instance) instance = framework::FindOrCreate<RelayManager>();
    return instance;
}

void RelayManager::OnCreate() {
    GetObject().KeepAcrossScenes();
    instance = this;

    engine::RoomClient& client = Client();
    client.Ready.Listen(*this, [] { Log::Info("Connected to Master"); });
    client.PlayerEntered.Listen(
        *this, [](const engine::RoomPlayer& player) { onPlayerEnteredRelayEvent.Raise(player.actor); });
    client.PlayerLeft.Listen(*this, [](const engine::RoomPlayer& player) {
        Log::Info("{}", ToDarkBlue("Player Left: " + wire::ToJson(player.ToTable())));
        onPlayerLeftRelayEvent.Raise(player);
    });
    // The changed table is dropped, so listeners have to read the player's current properties
    // themselves.
    client.PlayerPropertiesChanged.Listen(
        *this, [](int actor, const wire::Table&) { onPlayerPropertiesUpdateRelayEvent.Raise(actor); });
    client.RoomPropertiesChanged.Listen(
        *this, [](const wire::Table& changed) { Log::Info("{}", ToBrown(wire::ToJson(changed))); });

    // Comes from ReadyForMatchmaking, not from client.Ready, which is only logged above.
    Forward(*this, ReadyForMatchmaking, onConnectToRelayEvent);
    Forward(*this, client.Disconnected, onDisconnectedFromRelayEvent);
    Forward(*this, client.JoinedRoom, onJoinRoomSuccessfulEvent);
    Forward(*this, client.LeftRoom, onLeftRoomRelayEvent);
    Forward(*this, client.JoinRandomFailed, onJoinRandomRoomFailedEvent);
    Forward(*this, client.JoinFailed, onJoinRoomFailedEvent);
    Forward(*this, client.CreateFailed, onCreateRoomFailedEvent);
    Forward(*this, client.MasterChanged, onMasterClientSwitchRelayEvent);
    Forward(*this, client.EventReceived, onEventReceived);
    Forward(*this, client.RoomPropertiesWritten, onRoomPropertiesWritten);
}

// The user id is read when the settings are asked for, so it has to be set before connecting. An
// id of 42 gives the label "42".
engine::RoomSettings RelayManager::ConnectionSettings() const {
    return {.applicationId = kApplicationId, .label = std::to_string(game::GameManager::Instance()->userID)};
}

}  // namespace qo::ludo::networking
