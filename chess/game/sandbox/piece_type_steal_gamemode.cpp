/*
 * Replaces a capturing piece with a new one of the captured type, through a listener that is
 * attached to each game initialised while the component is enabled.
 */
#include "chess/game/sandbox/piece_type_steal_gamemode.h"

#include "chess/rules/chess_piece.h"
#include "chess/rules/instance.h"

namespace ChessEngine::Game {
namespace {

/// Uses nothing but the move, since the computer's scratch games call it on their own threads.
void StealType(const MoveInfo& move) {
    if (!move.capturedPiece) return;
    const ChessPieceType own = move.piece->GetChessPieceType();
    const ChessPieceType taken = move.capturedPiece->GetChessPieceType();
    if (own == ChessPieceType::King || taken == ChessPieceType::King || own == taken) return;
    const int lastRank = move.piece->Color == ChessColor::White ? kBoardSize - 1 : 0;
    // A pawn that captures on its last rank is promoting, so its new type is left to the
    // promotion.
    if (own == ChessPieceType::Pawn && move.toTileIndex.y == lastRank) return;

    ChessTable& table = *move.piece->GetTable();
    table.DestroyPiece(move.piece);
    // En passant is a pawn taking a pawn and has already returned above, so the captured piece's
    // square is the square that the mover reached.
    table.CreatePieceByType(taken, move.capturedPiece->GetTileIndex(), move.piece->Color);
}

}  // namespace

void PieceTypeStealGamemode::OnEnable() {
    subscription_ =
        Instance::Initialized.Listen([](Instance& game) { game.ChessPieceMoved.Listen(StealType); });
}

// Ends only the subscription to new games; a game that already has the StealType listener keeps it
// to its end.
void PieceTypeStealGamemode::OnDisable() {
    Instance::Initialized.Remove(subscription_);
}

}  // namespace ChessEngine::Game
