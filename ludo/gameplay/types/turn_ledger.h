#pragma once

#include <optional>

#include "ludo/gameplay/rules/records.h"

namespace qo::ludo::gameplay {

/// How far the present turn of an online game has come, by the room's events alone. Every client sees those
/// in one order, so all ledgers accept and refuse the same ones, however far their animations have got and
/// even while their tables are paused.
class TurnLedger {
public:
    enum class Phase { NoTurn, AwaitingRoll, Rolled, Moved, Complete };

    /// `board` is where the pawns stand as the turn begins.
    void Start(int playerId, BoardPositions board);
    // Each of these is false, and changes nothing, when it is not what the turn is waiting for.
    bool AcceptRoll(const DiceRollData& roll);
    bool AcceptUndo(const DiceRollData& roll);
    /// `legalTile` is where the roll takes that pawn from `OriginOf`.
    bool AcceptMove(const PawnMoveData& move, int legalTile);
    bool AcceptEnd(int playerId);

    /// Some events will never arrive, as after a lost connection.
    void MarkGap() { isExact_ = false; }
    /// Takes the room's word for the turn, which may be a moment behind. The next Start is exact again.
    void Adopt(const ReSyncStateData& snapshot);
    /// Puts what the ledger knows of the turn in place of what the room says.
    void Describe(ReSyncStateData& snapshot) const;

    /// Whether it has heard every event since the turn began.
    bool IsExact() const { return isExact_; }
    Phase CurrentPhase() const { return phase_; }
    int PlayerId() const { return playerId_; }
    const BoardPositions& BoardAtStart() const { return board_; }
    /// Where a pawn of the player whose turn it is stood as the turn began.
    int OriginOf(int pawnIndex) const;

private:
    bool IsAt(Phase phase, int playerId) const { return phase_ == phase && playerId_ == playerId; }

    Phase phase_ = Phase::NoTurn;
    int playerId_ = 0;
    BoardPositions board_;
    Byte diceValue_ = 0;
    Byte pawnIndex_ = 0;
    int tileIndex_ = kBaseIndex;
    bool isExact_ = false;
};

}  // namespace qo::ludo::gameplay
