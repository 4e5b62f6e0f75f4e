#pragma once

#include <vector>

#include "chess/rules/chess_types.h"
#include "chess/rules/move_records.h"

namespace ChessEngine {

class ChessTable;

/// One square of a table, which owns it and fixes its address and colour.
class ChessTableTile {
public:
    ChessEngine::TileIndex TileIndex;
    ChessTable* Table = nullptr;
    ChessColor Color = ChessColor::Black;

    /// The earliest created of the pieces that stand here, or null.
    PiecePtr GetPiece() const;
    /// As GetPiece, without sharing in the piece's life.
    ChessPiece* Occupant() const { return occupant_; }

    /// Plays `piece` to this square and ends the turn; does nothing unless that is legal.
    /// Whose turn it is, is the caller's business.
    void MovePieceToTile(PiecePtr piece);

    /// Whether one of the captures takes the piece on `tile`.
    static bool IsTileThreatened(const std::vector<AttackInfo>& attacks, const ChessTableTile* tile);
    /// Whether one of the captures lands on `tile`.
    static bool IsTileAttackable(const std::vector<AttackInfo>& attacks, const ChessTableTile* tile);

private:
    friend class ChessTable;

    ChessPiece* occupant_ = nullptr;
};

}  // namespace ChessEngine
