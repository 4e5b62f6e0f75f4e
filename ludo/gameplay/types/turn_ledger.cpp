/*
 * Follows one turn through its phases, from start through roll and move to its end, and refuses,
 * with false and nothing changed, an event that comes out of order or from another player. The
 * board stays as it was when the turn began, with the move kept beside it. A room snapshot can
 * replace this account, or be overwritten with what it knows.
 */
#include "ludo/gameplay/types/turn_ledger.h"

namespace qo::ludo::gameplay {
namespace {

using Phase = TurnLedger::Phase;

Phase PhaseOf(GameState state) {
    switch (state) {
        case GameState::TurnStart: return Phase::AwaitingRoll;
        case GameState::DiceRoll:
        // Both states share one phase here, so Describe has to ask the snapshot which of them it
        // was.
        case GameState::PawnSelect: return Phase::Rolled;
        case GameState::PawnMove: return Phase::Moved;
        case GameState::TurnComplete: return Phase::Complete;
        default: return Phase::NoTurn;
    }
}

}  // namespace

void TurnLedger::Start(int playerId, BoardPositions board) {
    phase_ = Phase::AwaitingRoll;
    playerId_ = playerId;
    board_ = std::move(board);
    isExact_ = true;
}

bool TurnLedger::AcceptRoll(const DiceRollData& roll) {
    if (!IsAt(Phase::AwaitingRoll, roll.PlayerId)) return false;
    phase_ = Phase::Rolled;
    diceValue_ = roll.DiceValue;
    return true;
}

bool TurnLedger::AcceptUndo(const DiceRollData& roll) {
    if (!IsAt(Phase::Rolled, roll.PlayerId)) return false;
    // The phase stays Rolled: if an undo carrying 3 follows a roll of 6, a move with 6 is refused
    // from then on.
    diceValue_ = roll.DiceValue;
    return true;
}

bool TurnLedger::AcceptMove(const PawnMoveData& move, int legalTile) {
    if (!IsAt(Phase::Rolled, move.PlayerId)) return false;
    if (move.DiceValue != diceValue_ || move.RelativeTileIndex != legalTile) return false;
    phase_ = Phase::Moved;
    pawnIndex_ = move.PawnIndex;
    tileIndex_ = move.RelativeTileIndex;
    return true;
}

bool TurnLedger::AcceptEnd(int playerId) {
    // A turn can end from any open phase, even before a roll, but a repeated end finds Complete
    // and is refused.
    if (playerId != playerId_ || phase_ == Phase::NoTurn || phase_ == Phase::Complete) return false;
    phase_ = Phase::Complete;
    return true;
}

int TurnLedger::OriginOf(int pawnIndex) const {
    return EntryOr(board_, playerId_, kAllInBase).at(static_cast<size_t>(pawnIndex));
}

void TurnLedger::Adopt(const ReSyncStateData& snapshot) {
    phase_ = PhaseOf(snapshot.GameState);
    playerId_ = snapshot.CurrentPlayerTurn;
    board_ = snapshot.PawnPositions;
    diceValue_ = EntryOr(snapshot.PlayerDiceValues, playerId_, 0);
    pawnIndex_ = EntryOr(snapshot.PlayersRecentlyMovedPawnIds, playerId_, 0);
    // Has to come after the player, board and pawn are set, since OriginOf reads them.
    tileIndex_ = OriginOf(pawnIndex_);
    isExact_ = false;
}

void TurnLedger::Describe(ReSyncStateData& snapshot) const {
    if (phase_ == Phase::NoTurn) return;
    snapshot.CurrentPlayerTurn = playerId_;
    if (phase_ == Phase::Complete) {
        snapshot.GameState = GameState::TurnComplete;
        // The pawns stay as the snapshot has them, because board_ predates the move and would take
        // it back.
        return;
    }

    snapshot.PawnPositions = board_;
    if (phase_ == Phase::AwaitingRoll) {
        snapshot.GameState = GameState::TurnStart;
        return;
    }

    snapshot.PlayerDiceValues[playerId_] = diceValue_;
    if (phase_ == Phase::Rolled) {
        // No event marks the start of the choice, so for that the room's word stands.
        if (snapshot.GameState != GameState::PawnSelect) snapshot.GameState = GameState::DiceRoll;
        return;
    }

    // A victim is left standing, so that playing the move again also finds the kill.
    snapshot.GameState = GameState::PawnMove;
    snapshot.PlayersRecentlyMovedPawnIds[playerId_] = pawnIndex_;
    snapshot.PawnPositions.try_emplace(playerId_, kAllInBase).first->second[pawnIndex_] = tileIndex_;
}

}  // namespace qo::ludo::gameplay
