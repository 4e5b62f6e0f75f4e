// The events that RelayGameplayManager sends.

#include "ludo/gameplay/rules/gameplay_utility.h"
#include "ludo/net/relay_gameplay_manager.h"
#include "ludo/net/relay_manager.h"

namespace qo::ludo::networking {
namespace {

using wire::Array;

engine::RoomClient& Client() {
    return RelayManager::Instance()->Client();
}

// The payload is positional: receivers find a value by its index, so changing the order of an
// Array below changes the protocol. Events without data carry an empty value. The sender gets its
// own event back, which AbandoneGame relies on.
void SendToAll(GameEvent code, wire::Value payload = {}) {
    Client().RaiseEvent(static_cast<wire::Byte>(code), std::move(payload));
}

}  // namespace

void RelayGameplayManager::SendMatchMakingDoneEvent() {
    SendToAll(GameEvent::eMatchMakingDone);
}

// The id list is itself the payload here, not the first element of an Array as in the events
// below.
void RelayGameplayManager::SendBotsAddedEvent(const wire::IntArray& bots) {
    SendToAll(GameEvent::eBotsAdd, bots);
}

void RelayGameplayManager::SendStartGameEvent() {
    SendToAll(GameEvent::eStartGame);
}

void RelayGameplayManager::SendReadyStatus(int playerActorNo) {
    SendToAll(GameEvent::eReadyStatus, Array{playerActorNo});
}

// The server's time travels along, so receivers can place the start of the turn on a shared clock
// instead of by arrival.
void RelayGameplayManager::SendTurnStartEvent(int playerTurn) {
    SendToAll(GameEvent::eTurnStart, Array{playerTurn, Client().ServerTime()});
}

// Nothing is sent for a player who has aborted, so a late or automatic roll cannot follow the
// abort.
void RelayGameplayManager::SendDiceRollEvent(int playerDice, Byte diceValue, bool isAutoplay) {
    if (IsAbortedPlayer(playerDice)) return;
    SendToAll(GameEvent::eDiceRoll, Array{playerDice, diceValue, Client().ServerTime(), isAutoplay});
}

void RelayGameplayManager::SendUndoRollEvent(int playerUndo, Byte diceValue) {
    SendToAll(GameEvent::eUndoRoll, Array{playerUndo, diceValue});
}

// diceValue comes last, at index 4, whereas the roll and undo events carry it at index 1.
void RelayGameplayManager::SendPawnMoveEvent(int playerPawn, Byte pawnId, Byte tileIndex, bool isAutoplay,
                                             Byte diceValue) {
    if (IsAbortedPlayer(playerPawn)) return;
    SendToAll(GameEvent::ePawnMove, Array{playerPawn, pawnId, tileIndex, isAutoplay, diceValue});
}

void RelayGameplayManager::SendTurnCompleteEvent(int playerTurnComplete) {
    SendToAll(GameEvent::eTurnComplete, Array{playerTurnComplete});
}

void RelayGameplayManager::SendAutoPlaySelectionEvent(int playerActorNo, bool selected) {
    SendToAll(GameEvent::eAutoPlaySelection, Array{playerActorNo, selected});
}

void RelayGameplayManager::SendExtraDiceIndiceUpdateEvent(int senderId, const wire::Bytes& indices) {
    SendToAll(GameEvent::eExtraDiceUpdate, Array{senderId, indices});
    Client().Flush();
}

void RelayGameplayManager::SendAbortGameEvent(int actorNo, gameplay::AbortReason reason) {
    SendToAll(GameEvent::eAbortGame, Array{actorNo, static_cast<Byte>(reason)});
    // The board of a finished game stays as it is, for whoever has yet to come back and see it.
    if (GetGameState() != gameplay::GameState::GameComplete) WithdrawPawns(actorNo);
    Client().Flush();
}

void RelayGameplayManager::SendChatMessageEvent(int playerActorNo, MessageType msgType,
                                                const std::string& msg) {
    SendToAll(GameEvent::eSendChatMessage, Array{playerActorNo, static_cast<Byte>(msgType), msg});
}

// Goes to one actor only. The state is captured at the time of the call and packed into one byte
// array, next to the actor who took it.
void RelayGameplayManager::SendResyncData(int sendItToPlayerId) {
    const wire::Bytes snapshot = gameplay::GamePlayUtility::ObjectToByteArray(GetReSyncStateData());
    Client().RaiseEventFor({sendItToPlayerId}, static_cast<Byte>(GameEvent::eResyncRoomData),
                           Array{Client().LocalActor(), snapshot});
}

// The request goes to the whole room and names the player who asks, which is the id that
// SendResyncData needs as its target.
void RelayGameplayManager::RequestForResyncDataFromMasterClient(int playerActorNo) {
    SendToAll(GameEvent::eRequestResyncData, Array{playerActorNo});
}

void RelayGameplayManager::SendPlayerMuteStatus(int playerId, bool isMute) {
    if (IsAbortedPlayer(playerId)) return;
    SendToAll(GameEvent::eplayerMute, Array{playerId, isMute, Client().ServerTime()});
}

void RelayGameplayManager::AbandoneGame(gameplay::AbortReason reason) {
    // Without a room no echo will come, and a rejoin that is under way must not go through.
    if (!Client().IsInRoom()) return RelayManager::Instance()->Disconnect();

    // Removing first keeps a repeated call from listening twice. Listening starts before the event
    // is sent, so the echo cannot be missed.
    onPlayerAbortGame.Remove(*this);
    onPlayerAbortGame.Listen(*this, &RelayGameplayManager::OnAbandonedGame);
    SendAbortGameEvent(Client().LocalActor(), reason);
}

// Second half of AbandoneGame: the room is left only once the player's own abort has come back.
// Another actor's abort is ignored and the listener stays, so with local actor 2 an abort of 3
// changes nothing.
void RelayGameplayManager::OnAbandonedGame(int actorNo, gameplay::AbortReason /*reason*/) {
    if (actorNo != Client().LocalActor()) return;
    onPlayerAbortGame.Remove(*this);
    RelayManager::Instance()->LeaveRoomAndDisconnect();
}

}  // namespace qo::ludo::networking
