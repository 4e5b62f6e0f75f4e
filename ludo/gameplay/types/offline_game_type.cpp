/*
 * Plays a whole game locally by answering each `Send...` with the matching `On...Event` in the
 * same call. SendPlayerReadyEvent seats the players and then runs straight into the first turn,
 * and the turn loop of the base class carries on from there. By the time a send returns, the hub
 * has already handled the action, so the end of one turn is dealt with before the next begins.
 */
#include "ludo/gameplay/types/offline_game_type.h"

#include "ludo/gameplay/gameplay_manager.h"
#include "ludo/gameplay/rules/global_constants.h"
#include "ludo/net/game_room.h"
#include "ludo/session/game_manager.h"

namespace qo::ludo::gameplay {
namespace {

using game::GameManager;

constexpr std::uint64_t kRoomId = 100;
constexpr float kHandOverSeconds = 0.1f;

}  // namespace

void OfflineGameType::SendPlayerReadyEvent() {
    const GameManager& session = *GameManager::Instance();
    // Checked before any state changes. IsCurrentPlayer dereferences the same pointer without a
    // check and relies on it staying set for the whole game.
    if (!session.myPlayerInfo) throw std::invalid_argument("the session has no local player");
    GlobalConstants::undoButtonShowDelay = kHandOverSeconds;

    // A copy, so that putting the local player in front leaves the session's list of opponents as
    // it was.
    std::vector<networking::UserPtr> players = session.opponentPlayerInfo;
    players.insert(players.begin(), session.myPlayerInfo);
    SeatPlayers(std::make_shared<networking::LudoGameRoom>(kRoomId, false, false, false, false), players);
    OnPlayerReadyEvent(session.myPlayerInfo->PlayerId());
}

// There is no one to wait for, so one ready player makes everyone ready and takes the first turn.
// The hub hears of the ready player first, then of all being ready, then of the turn.
void OfflineGameType::OnPlayerReadyEvent(int playerId) {
    BaseGameType::OnPlayerReadyEvent(playerId);
    OnAllPlayersReady();
    SendTurnStartEvent(playerId);
}

void OfflineGameType::SendTurnStartEvent(int playerTurn) {
    OnTurnStartEvent({playerTurn, kNoClock, false});
}

void OfflineGameType::SendTurnCompleteEvent(int playerTurnComplete) {
    OnTurnCompleteEvent({playerTurnComplete, kNoClock, false});
}

void OfflineGameType::SendDiceRollEvent(int playerDice, Byte diceValue, bool /*isAutoplay*/) {
    OnDiceRollEvent({playerDice, diceValue, kNoClock, false, false});
}

void OfflineGameType::SendUndoRollEvent(int playerUndo, Byte diceValue) {
    OnUndoRollEvent({playerUndo, diceValue, kNoClock, false, false});
}

void OfflineGameType::OnPawnSelectStartEvent(int playerId, Byte diceValue) {
    _gamePlayManager->OnPawnSelectStartEvent({playerId, diceValue, kNoClock, false, false});
}

void OfflineGameType::SendPawnSelectedEvent(int playerId, Byte pawnIndex, int relativeFinalTileIndex,
                                            Byte diceValue, bool /*isAutoplay*/) {
    OnPawnMoveEvent({playerId, pawnIndex, relativeFinalTileIndex, diceValue, kNoClock, false, false});
}

void OfflineGameType::SendExtraDiceIndiceUpdateEvent(int senderId, const std::vector<Byte>& indices) {
    OnExtraDiceIndicesUpdated(senderId, indices);
}

bool OfflineGameType::IsCurrentPlayer(int playerId) const {
    return playerId == GameManager::Instance()->myPlayerInfo->PlayerId();
}

int OfflineGameType::GetCurrentTurnPlayerId() const {
    const networking::UserPtr user = _playerTurnIterator.GetCurrent();
    // An iterator without a current player gives 0, the id that IsStillPlaying also treats as
    // nobody.
    return user ? user->PlayerId() : 0;
}

}  // namespace qo::ludo::gameplay
