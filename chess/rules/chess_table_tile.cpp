/*
 * Finds the piece on a square and plays moves onto it: MovePieceToTile asks the piece whether the
 * move is legal, has it move, and then ends the game's turn.
 */
#include "chess/rules/chess_table_tile.h"

#include <algorithm>

#include "chess/rules/instance.h"

namespace ChessEngine {

PiecePtr ChessTableTile::GetPiece() const {
    return occupant_ ? occupant_->shared_from_this() : nullptr;
}

void ChessTableTile::MovePieceToTile(PiecePtr piece) {
    if (!piece || !piece->CanMoveTo(this)) return;
    // GetPiece runs before the move, while a victim still stands here; a quiet move passes null.
    const MoveInfo move = piece->Move(TileIndex, GetPiece());
    // Asked of the piece, because a listener may have destroyed the game and this square with it.
    if (Instance* game = piece->GetInstance()) game->EndTurn(move);
}

bool ChessTableTile::IsTileThreatened(const std::vector<AttackInfo>& attacks, const ChessTableTile* tile) {
    return std::ranges::any_of(attacks,
                               [tile](const AttackInfo& attack) { return attack.attackTile == tile; });
}

// Differs from the test above in en passant: a pawn going from e5 to d6 threatens d5 but lands on
// d6.
bool ChessTableTile::IsTileAttackable(const std::vector<AttackInfo>& attacks, const ChessTableTile* tile) {
    return std::ranges::any_of(attacks,
                               [tile](const AttackInfo& attack) { return attack.moveToTile == tile; });
}

}  // namespace ChessEngine
