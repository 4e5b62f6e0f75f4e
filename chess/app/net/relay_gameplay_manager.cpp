/*
 * Carries the match's events and shared properties between the clients of a room. The send methods
 * raise an event through the relay; OnEvent checks who sent an arriving one before passing it to
 * listeners. The master writes seats, turn order and player records in one go, and the getters
 * read them back from the room on each call, so no copy is kept here. Records are decoded with
 * care, since another client wrote them.
 */
#include "chess/app/net/relay_gameplay_manager.h"

#include "chess/app/net/relay_manager.h"
#include "chess/app/session/global_constants.h"
#include "engine/net/seat_arrangement.h"
#include "framework/text/string_color_extension.h"

namespace ReDuzur::Networking {
namespace {

using namespace GlobalConstants;
using wire::IntArray;

const IntArray kPawnsAtHome{-1, -1, -1, -1};

// An empty T stands for no room, no such key and a value of another type alike, so callers need no
// check of their own.
template <class T>
T RoomProperty(std::string_view key) {
    const wire::Table* properties = Relay().GetRoomCustomProperties();
    return properties ? wire::FindOr<T>(*properties, key) : T{};
}

/// Whatever its type; null when absent or outside a room.
const wire::Value* StoredProperty(std::string_view key) {
    const wire::Table* properties = Relay().GetRoomCustomProperties();
    if (!properties) return nullptr;
    const auto entry = properties->find(key);
    return entry == properties->end() ? nullptr : &entry->second;
}

void Send(GameEvent code, wire::Value payload = {}) {
    Relay().Client().RaiseEvent(static_cast<wire::Byte>(code), std::move(payload));
}

IntArray Joined(IntArray first, const IntArray& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

void RelayGameplayManager::OnEnable() {
    Relay().Client().EventReceived.Listen(*this, &RelayGameplayManager::OnEvent);
}

void RelayGameplayManager::OnDisable() {
    // The relay manager may already be gone at shutdown, and then there is nothing to unsubscribe
    // from.
    if (RelayManager::Instance) Relay().Client().EventReceived.Remove(*this);
}

void RelayGameplayManager::OnEvent(const engine::RoomEvent& event) {
    const bool isFromMaster = event.sender == Relay().Client().MasterActor();
    switch (static_cast<GameEvent>(event.code)) {
        case GameEvent::eMatchMakingDone:
            if (isFromMaster) onMatchMakingDone.Raise(event.sender);
            break;
        case GameEvent::eBotsAdd:
            // A payload of any other type gives null here and the event is dropped.
            if (const auto* bots = event.payload.If<IntArray>(); bots && isFromMaster)
                onBotsAdded.Raise(event.sender, *bots);
            break;
        // Any player may give up, so the sender is checked against the payload instead of against
        // the master.
        case GameEvent::eAbortGame: OnAbortEvent(event); break;
    }
}

void RelayGameplayManager::OnAbortEvent(const engine::RoomEvent& event) {
    int actor = 0;
    wire::Byte reason = 0;
    // Player 2 can send only {2, reason}; a payload that names 3, or has another shape, is
    // ignored.
    if (!wire::Unpack(event.payload, actor, reason) || actor != event.sender) return;
    onPlayerAbortGame.Raise(actor, static_cast<AbortReason>(reason));
    // The echo of the own event shows that the others have it too.
    if (actor == Relay().CurrentPlayerActorNo()) Relay().LeaveRoomAndDisconnect();
}

void RelayGameplayManager::SendMatchMakingDoneEvent() {
    Send(GameEvent::eMatchMakingDone);
}

void RelayGameplayManager::SendBotsAddedEvent(const IntArray& bots) {
    Send(GameEvent::eBotsAdd, bots);
}

// Does not leave the room itself: that happens in OnAbortEvent when the event comes back. Without
// a connection no echo could come, so nothing is sent.
void RelayGameplayManager::AbandoneGame(AbortReason reason) {
    if (!Relay().IsConnected()) return;
    const int actor = Relay().CurrentPlayerActorNo();
    Send(GameEvent::eAbortGame, wire::Array{actor, static_cast<wire::Byte>(reason)});
    Relay().SetRoomProperties({{fmt::format(PawnPostionStr, actor), kPawnsAtHome}});
    // Pushes the event and the property out now instead of at the next regular send.
    Relay().Client().Flush();
}

void RelayGameplayManager::SetupInitialRoomProperties() {
    const IntArray people = Relay().GetActiveRealPlayersActorNumbers();
    // The first person gets the first turn, so an empty list has no valid setup.
    if (people.empty()) return;
    const IntArray bots = GetAllBotsId();
    // People come before bots: person 1 with bot -100 gives the order 1, -100 and the first turn
    // to 1.
    const IntArray turnOrder = Joined(people, bots);

    wire::Table properties{{SeatArrangementStr, GetSeatArrangements(people, bots)},
                           {TurnOrderStr, turnOrder},
                           {CurrentPlayerTurnStr, people.front()}};
    for (const int actor : turnOrder) properties[fmt::format(PawnPostionStr, actor)] = kPawnsAtHome;
    // Only people are written here; the bots' records were stored when the bots were added.
    for (const int actor : people) {
        properties[PlayerInfoKey(actor)] = GamePlayUtility::ObjectToByteArray(ReadPlayerProperties(actor));
    }
    Relay().SetRoomProperties(properties);
}

IntArray RelayGameplayManager::GetAllBotsId() const {
    return RoomProperty<IntArray>(BotsIdInGameStr);
}

IntArray RelayGameplayManager::GetPlayerTurnOrder() const {
    return RoomProperty<IntArray>(TurnOrderStr);
}

std::optional<Room::User> RelayGameplayManager::GetPlayerInfo(int actorNo) const {
    const std::string key = PlayerInfoKey(actorNo);
    const wire::Value* stored = StoredProperty(key);
    if (!stored) return std::nullopt;
    const wire::Bytes* bytes = stored->If<wire::Bytes>();
    // Stays as the reason when the value has another type; otherwise the decoder replaces it.
    std::string refusal = "it is not a byte array";
    const auto info = bytes ? GamePlayUtility::ByteArrayToObject(*bytes, &refusal) : std::nullopt;
    if (!info) {
        // Keyed by room, record and content, so a bad record that is read repeatedly does not
        // flood the log, while a changed one is reported again.
        if (refusedRecords_.IsNew(Relay().RoomName(), key, bytes ? *bytes : wire::ByteSpan{}))
            Log::Warning("The player record {} is refused: {}", key, refusal);
        return std::nullopt;
    }
    Log::Info("{}{}", StringColorExtension::ToRed("Account "), info->AccountNo);

    using Room::PlayerType;
    const PlayerType person =
        actorNo == Relay().CurrentPlayerActorNo() ? PlayerType::Real : PlayerType::Network;
    return Room::User{.PlayerId = actorNo,
                      .UserId = info->AccountNo,
                      .UserName = info->PlayerName,
                      .PlayerColor = info->Color == 0 ? ChessColor::White : ChessColor::Black,
                      .PlayerType = actorNo < 0 ? PlayerType::Bot : person,
                      .AvatarId = info->AvatarId};
}

std::vector<Room::User> RelayGameplayManager::GetAllPlayers() const {
    std::vector<Room::User> users;
    for (const int actor : GetPlayerTurnOrder()) {
        // An actor without a readable record is left out, so the result can be shorter than the
        // turn order.
        if (auto user = GetPlayerInfo(actor)) users.push_back(std::move(*user));
    }
    return users;
}

PlayerInfo RelayGameplayManager::ReadPlayerProperties(int actorNo) {
    // An empty table stands in for an unknown player, so each field below falls to its default.
    const wire::Table none;
    const wire::Table* found = Relay().GetPlayerCustomProperties(actorNo);
    const wire::Table& properties = found ? *found : none;
    return {.PlayerName = wire::FindOr<std::string>(properties, PlayerNameStr),
            .ActorNo = actorNo,
            .AccountNo = wire::FindOr<int>(properties, AccountIdStr, 1),
            .AvatarId = wire::FindOr<wire::Byte>(properties, AvatarIdStr, 1),
            .Color = wire::FindOr<wire::Byte>(properties, ColorStr, 1)};
}

std::string RelayGameplayManager::PlayerInfoKey(int actorNo) {
    return fmt::format(PlayerInfoStr, actorNo);
}

IntArray RelayGameplayManager::GetSeatArrangements(const IntArray& allRealPlayers, const IntArray& botsIds) {
    return engine::ArrangeSeats(allRealPlayers, botsIds);
}

}  // namespace ReDuzur::Networking
