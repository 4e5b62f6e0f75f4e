// What RelayGameplayManager makes of the events that arrive. A payload is a peer's word; only the sender's
// actor number comes from the service.

#include "framework/text/string_color_extension.h"
#include "ludo/gameplay/rules/gameplay_utility.h"
#include "ludo/net/relay_gameplay_manager.h"
#include "ludo/net/relay_manager.h"

namespace qo::ludo::networking {
namespace {

using namespace gameplay;
using engine::RoomEvent;
using wire::Unpack;
using Protocol = RelayGameplayManager;

const engine::RoomClient& Client() {
    return RelayManager::Instance()->Client();
}

// The master is looked up when the event is handled, not when it was sent. An event from a former
// master therefore fails this test once the role has passed on.
bool IsFromMaster(const RoomEvent& event) {
    return event.sender == Client().MasterActor();
}

/// A player speaks for itself, and the master for anyone.
bool MaySpeakFor(const RoomEvent& event, int actor) {
    // Actor 2 may report on 2, and a master with number 1 on 2 or on bot -1, but actor 3 may not
    // report on 2. The actor must already be unpacked from the payload when this is asked.
    return event.sender == actor || IsFromMaster(event);
}

/// Never below 0, which would switch the turn clock off.
int SecondsSince(std::int32_t serverTime) {
    // The division drops the remainder: 2,999 ms gives 2. A time stamp ahead of the local
    // estimate, say by 1,500 ms, gives -1 and is raised to 0.
    return std::max(0, Client().MillisecondsSince(serverTime) / 1000);
}

void OnMatchMakingDoneEventReceivedFromServer(const RoomEvent& event) {
    if (IsFromMaster(event)) Protocol::onMatchMakingDone.Raise(event.sender);
}

void OnBotsAddedEventReceivedFromServer(const RoomEvent& event) {
    const auto* bots = event.payload.If<wire::IntArray>();
    // The payload is tested first, since If gives null for another type and the array is
    // dereferenced in the call.
    if (bots && IsFromMaster(event)) Protocol::onBotsAdded.Raise(event.sender, *bots);
}

void OnStartGameEventReceivedFromServer(const RoomEvent& event) {
    Protocol::onStartGame.Raise(event.sender);
}

void OnReadyStatusEventReceivedFromServer(const RoomEvent& event) {
    int actor = 0;
    // The order matters in this and the following handlers: Unpack fills the actor, and only then
    // can MaySpeakFor judge it. A payload of another shape is dropped without a word to the
    // listeners.
    if (!Unpack(event.payload, actor) || !MaySpeakFor(event, actor)) return;
    // Both numbers are passed on because they differ when the master reports for someone else.
    Protocol::onReadyStatusReceived.Raise(event.sender, actor);
}

void OnTurnStartEventReceivedFromServer(const RoomEvent& event) {
    int actor = 0;
    std::int32_t sentAt = 0;
    if (!Unpack(event.payload, actor, sentAt) || !IsFromMaster(event)) return;
    // Listeners get the seconds that have already passed, not the sender's time stamp, so a turn
    // announced 3,200 ms ago starts with 3 seconds used up.
    Protocol::onTurnStart.Raise({actor, SecondsSince(sentAt), false});
}

void OnDiceRolledEventReceivedFromServer(const RoomEvent& event) {
    int actor = 0;
    Byte dice = 0;
    std::int32_t sentAt = 0;
    bool isAutoplay = false;
    if (!Unpack(event.payload, actor, dice, sentAt, isAutoplay)) return;
    // The dice value is checked here so that listeners can rely on it without testing it again.
    if (!IsDiceValue(dice) || !MaySpeakFor(event, actor)) return;
    Protocol::onDiceRolled.Raise({actor, dice, SecondsSince(sentAt), isAutoplay, false});
}

void OnUndoRollEventReceivedFromServer(const RoomEvent& event) {
    int actor = 0;
    Byte dice = 0;
    if (!Unpack(event.payload, actor, dice) || !IsDiceValue(dice) || !MaySpeakFor(event, actor)) return;
    // The payload of an undo has no time stamp, so kNoClock takes the place of the elapsed
    // seconds.
    Protocol::onUndoRoll.Raise({actor, dice, kNoClock, false, false});
}

void OnPawnMoveEventReceivedFromServer(const RoomEvent& event) {
    int actor = 0;
    Byte pawn = 0;
    Byte tile = 0;
    bool isAutoplay = false;
    Byte dice = 0;
    if (!Unpack(event.payload, actor, pawn, tile, isAutoplay, dice)) return;
    // These tests cover each value's range and the sender's right to speak. Whether this pawn can
    // reach that tile with this dice value is not decided here.
    if (!IsPawnIndex(pawn) || !IsOnPath(tile) || !IsDiceValue(dice) || !MaySpeakFor(event, actor)) return;
    Protocol::onPawnMoved.Raise({actor, pawn, tile, dice, kNoClock, isAutoplay, false});
}

void OnTurnCompleteEventReceivedFromServer(const RoomEvent& event) {
    int actor = 0;
    // Only the master may end a turn; a player's own word is not enough, unlike for rolls and
    // moves.
    if (!Unpack(event.payload, actor) || !IsFromMaster(event)) return;
    Protocol::onTurnComplete.Raise({actor, kNoClock, false});
}

void OnAutoPlaySelectionEventReceivedFromServer(const RoomEvent& event) {
    int actor = 0;
    bool selected = false;
    if (!Unpack(event.payload, actor, selected) || !MaySpeakFor(event, actor)) return;
    Protocol::onAutoPlaySelection.Raise(actor, selected);
}

void OnExtraDiceUpdateEventReceivedFromServer(const RoomEvent& event) {
    int owner = 0;
    wire::Bytes tiles;
    if (!Unpack(event.payload, owner, tiles) || !IsFromMaster(event)) return;
    // The list is taken whole or not at all: one tile off the path drops the event. An empty list
    // passes and reaches the listeners, who then see an owner with no tiles.
    if (std::ranges::all_of(tiles, IsOnPath)) Protocol::onExtraDiceIndicesUpdatedReceived.Raise(owner, tiles);
}

void OnPlayerAbortGameEventReceivedFromServer(const RoomEvent& event) {
    int actor = 0;
    Byte reason = 0;
    if (!Unpack(event.payload, actor, reason) || !MaySpeakFor(event, actor)) return;
    // LowPing is the upper bound of the accepted reasons. A reason added after it would be dropped
    // here until the bound is moved.
    if (AbortReason{reason} > AbortReason::LowPing) return;
    Protocol::onPlayerAbortGame.Raise(actor, AbortReason{reason});
}

void OnChatMessageReceivedFromServer(const RoomEvent& event) {
    int actor = 0;
    Byte type = 0;
    std::string text;
    if (!Unpack(event.payload, actor, type, text) || !MaySpeakFor(event, actor)) return;
    Protocol::onChatMessageReceived.Raise(actor, MessageType{type}, text);
}

void OnResyncRoomDataReceivedFromServer(const RoomEvent& event) {
    int actor = 0;
    wire::Bytes bytes;
    // The master test precedes the decoding, so bytes from other senders are neither parsed nor
    // reported as refused.
    if (!Unpack(event.payload, actor, bytes) || !IsFromMaster(event)) return;
    std::string refusal;
    const auto snapshot = GamePlayUtility::ByteArrayToObject<ReSyncStateData>(bytes, &refusal);
    if (!snapshot) {
        // The refusal is logged through the manager, which keeps the record of what it has already
        // warned about. Listeners hear nothing of a bad snapshot.
        return RelayGameplayManager::Instance()->WarnOfRefusal(
            fmt::format("The snapshot from player {}", actor), bytes, refusal);
    }
    Protocol::onResyncDataReceived.Raise(actor, *snapshot);
}

void OnRequestToResyncRoomDataReceivedFromServer(const RoomEvent& event) {
    int actor = 0;
    if (!Unpack(event.payload, actor) || !MaySpeakFor(event, actor)) return;
    Protocol::onRequestResyncDataReceived.Raise(actor);
}

void OnPlayerMuteRecieveFromServer(const RoomEvent& event) {
    int actor = 0;
    bool isMuted = false;
    std::int32_t sentAt = 0;
    // The time stamp is unpacked as part of the payload but is not passed on to listeners.
    if (!Unpack(event.payload, actor, isMuted, sentAt) || !MaySpeakFor(event, actor)) return;
    Protocol::onMutePlayer.Raise(actor, isMuted);
}

// One row of the protocol table. The handler is a plain function pointer, which lets the table be
// constexpr.
struct KnownEvent {
    GameEvent code;
    std::string_view name;
    void (*handler)(const RoomEvent&);
};

// Drives the registration in OnEnable, the removal in OnDisable and the names in the log. A new
// event code needs a row here to be handled from the start; the order of rows does not matter as
// long as each code appears once.
constexpr KnownEvent kKnownEvents[] = {
    {GameEvent::eRequestResyncData, "eRequestResyncData", OnRequestToResyncRoomDataReceivedFromServer},
    {GameEvent::eResyncRoomData, "eResyncRoomData", OnResyncRoomDataReceivedFromServer},
    {GameEvent::eSendChatMessage, "eSendChatMessage", OnChatMessageReceivedFromServer},
    {GameEvent::eAbortGame, "eAbortGame", OnPlayerAbortGameEventReceivedFromServer},
    {GameEvent::eExtraDiceUpdate, "eExtraDiceUpdate", OnExtraDiceUpdateEventReceivedFromServer},
    {GameEvent::eBotsAdd, "eBotsAdd", OnBotsAddedEventReceivedFromServer},
    {GameEvent::eMatchMakingDone, "eMatchMakingDone", OnMatchMakingDoneEventReceivedFromServer},
    {GameEvent::eDiceRoll, "eDiceRoll", OnDiceRolledEventReceivedFromServer},
    {GameEvent::eplayerMute, "eplayerMute", OnPlayerMuteRecieveFromServer},
    {GameEvent::eUndoRoll, "eUndoRoll", OnUndoRollEventReceivedFromServer},
    {GameEvent::ePawnMove, "ePawnMove", OnPawnMoveEventReceivedFromServer},
    {GameEvent::eTurnStart, "eTurnStart", OnTurnStartEventReceivedFromServer},
    {GameEvent::eTurnComplete, "eTurnComplete", OnTurnCompleteEventReceivedFromServer},
    {GameEvent::eReadyStatus, "eReadyStatus", OnReadyStatusEventReceivedFromServer},
    {GameEvent::eAutoPlaySelection, "eAutoPlaySelection", OnAutoPlaySelectionEventReceivedFromServer},
    {GameEvent::eStartGame, "eStartGame", OnStartGameEventReceivedFromServer},
};

// A code without a row is shown as its number, so unknown events can still be recognised in the
// log.
std::string NameOfCode(GameEvent code) {
    const auto known = std::ranges::find(kKnownEvents, code, &KnownEvent::code);
    return known == std::end(kKnownEvents) ? std::to_string(static_cast<int>(code))
                                           : std::string(known->name);
}

}  // namespace

// Hooks the manager to the relay and fills the handler map from kKnownEvents. Events pass from the
// relay to OnEvent, through Call to the handler for their code, and from there, once checked, to
// the static events.
void RelayGameplayManager::OnEnable() {
    GetObject().KeepAcrossScenes();
    RelayManager::onEventReceived.Listen(*this, &RelayGameplayManager::OnEvent);
    RelayManager::onRoomPropertiesWritten.Listen(*this, &RelayGameplayManager::OnPropertiesWritten);
    // An abandonment whose echo was lost must not wait on into the next room.
    RelayManager::onDisconnectedFromRelayEvent.Listen(
        *this, [this](engine::DisconnectCause) { onPlayerAbortGame.Remove(*this); });
    for (const KnownEvent& known : kKnownEvents) Add(known.code, known.handler);
}

void RelayGameplayManager::OnDisable() {
    RelayManager::onEventReceived.Remove(*this);
    RelayManager::onRoomPropertiesWritten.Remove(*this);
    RelayManager::onDisconnectedFromRelayEvent.Remove(*this);
    // Removes all handlers of each known code, including those that other code registered through
    // Add. Such code has to add its handler again after the manager is re-enabled.
    for (const KnownEvent& known : kKnownEvents) Remove(known.code);
}

void RelayGameplayManager::OnEvent(const RoomEvent& event) {
    const GameEvent code{event.code};
    // Logged ahead of the handler's checks, so a payload that is then dropped still leaves a
    // trace.
    engine::Log::Info("{} {}", NameOfCode(code), StringColorExtension::ToAqua(wire::ToJson(event.payload)));
    Call(code, event);
}

engine::ListenerId RelayGameplayManager::Add(GameEvent code, RelayEventCallbackDel handler) {
    // The first handler for a code creates its entry in the map. Keep the returned id: it is what
    // removes this one handler without touching the others for the same code.
    return m_relayEventCallbacks[code].Listen(std::move(handler));
}

void RelayGameplayManager::Remove(GameEvent code, engine::ListenerId handler) {
    // Uses find rather than operator[], which would create an empty entry for a code that nobody
    // listens to. Removing from an unknown code does nothing.
    const auto handlers = m_relayEventCallbacks.find(code);
    if (handlers != m_relayEventCallbacks.end()) handlers->second.Remove(handler);
}

void RelayGameplayManager::Remove(GameEvent code) {
    m_relayEventCallbacks.erase(code);
}

void RelayGameplayManager::Call(GameEvent code, const RoomEvent& event) {
    const auto handlers = m_relayEventCallbacks.find(code);
    // An event whose code has no entry ends here without effect.
    if (handlers != m_relayEventCallbacks.end()) handlers->second.Raise(event);
}

}  // namespace qo::ludo::networking
