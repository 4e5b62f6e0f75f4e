/*
 * Lists, filters and carries out the moves of a piece. The subclass generates raw lists, the
 * override callbacks may edit them, and the valid variants drop entries that would expose the own
 * king, judged on a spoofed board so that nothing really moves. Move itself checks nothing, so
 * CanMoveTo has to be asked first. The table is fetched again after events, because a listener may
 * have destroyed it.
 */
#include "chess/rules/chess_piece.h"

#include <algorithm>
#include <utility>

#include "chess/rules/chess_table.h"
#include "chess/rules/fen_utility.h"

namespace ChessEngine {

namespace {

bool IsKing(const ChessPiece* piece) {
    return piece && piece->GetChessPieceType() == ChessPieceType::King;
}

}  // namespace

ChessPiece::ChessPiece(ChessTable& table, ChessColor color, TileIndex tileIndex)
    : Color(color), table_(table.Link()), m_TileIndex(tileIndex) {}

Instance* ChessPiece::GetInstance() const {
    return GetTable() ? GetTable()->ChessInstance : nullptr;
}

ChessTableTile* ChessPiece::GetTile() const {
    return GetTable() ? GetTable()->GetTile(m_TileIndex) : nullptr;
}

std::string ChessPiece::GetFENIdentifier() const {
    return {Utility::FENUtility::GetEPDLetter(GetChessPieceType(), Color)};
}

void ChessPiece::SetTileIndex(TileIndex tileIndex) {
    // A promoting pawn leaves the table before this returns.
    const PiecePtr self = shared_from_this();
    ChessTable* table = GetTable();
    // Has to be read before anything changes. A piece that Move is about to capture on this square
    // still counts, so `wasEmpty` is false then.
    const ChessPiece* standing = table ? table->OccupantOf(tileIndex) : nullptr;
    const bool wasEmpty = !standing || standing->IsCaptured;
    const TileIndex oldIndex = std::exchange(m_TileIndex, tileIndex);
    ++MoveCount;
    if (!table) return;
    // RefreshOccupant searches by the pieces' own indices, so it has to follow the change of
    // m_TileIndex.
    table->RefreshOccupant(oldIndex);
    table->RefreshOccupant(tileIndex);
    OnTileIndexChanged(wasEmpty, oldIndex);
}

MoveInfo ChessPiece::Move(TileIndex to, PiecePtr target) {
    MoveInfo move{shared_from_this(), m_TileIndex, to, std::move(target)};
    if (move.capturedPiece) move.capturedTileIndex = move.capturedPiece->GetTileIndex();

    if (GetTable()) GetTable()->Internal_OnPreChessPieceMoved(move);
    // The hook can still change the captured piece, which is read below, but not where the piece
    // goes, since that is taken from `to`.
    OnPreMoved(move);
    SetTileIndex(to);
    // Until now a victim on `to` has shared the square with the mover. Its removal refreshes the
    // occupant.
    if (move.capturedPiece) move.capturedPiece->Capture(move);
    Moved.Raise(move);
    if (GetTable()) GetTable()->Internal_OnChessPieceMoved(move);
    OnPostMoved(move);
    return move;
}

void ChessPiece::Capture(const MoveInfo& move) {
    // Keeps the piece alive when DestroyPiece drops the table's reference, as Captured is raised
    // after that.
    const PiecePtr self = shared_from_this();
    IsCaptured = true;
    if (GetTable()) GetTable()->DestroyPiece(self);
    Captured.Raise(move);
}

TileList ChessPiece::GetMoves() const {
    if (!GetTable()) return {};
    TileList moves = GenerateMovesList();
    MovesOverrideCallback.Raise(moves);
    return moves;
}

AttackList ChessPiece::GetAttacks(const SpoofedTiles& spoofed) const {
    if (!GetTable()) return {};
    AttackList attacks = GenerateAttacksList(spoofed);
    AttacksOverrideCallback.Raise(attacks);
    return attacks;
}

TileList ChessPiece::GetValidMoves() const {
    TileList moves = GetMoves();
    // Runs backwards so that erasing does not shift entries still to be tested. The signed count
    // lets an empty list start at -1 and skip the loop.
    for (auto i = std::ssize(moves) - 1; i >= 0; --i) {
        bool valid = LeavesKingSafe(moves[i], nullptr);
        IsMoveValidCallback.Raise(moves[i], valid);
        if (!valid) moves.erase(moves.begin() + i);
    }
    return moves;
}

AttackList ChessPiece::GetValidAttacks() const {
    AttackList attacks = GetAttacks();
    for (auto i = std::ssize(attacks) - 1; i >= 0; --i) {
        bool valid = LeavesKingSafe(attacks[i].moveToTile, attacks[i].attackTile);
        IsAttackValidCallback.Raise(attacks[i], valid);
        if (!valid) attacks.erase(attacks.begin() + i);
    }
    return attacks;
}

bool ChessPiece::CanMoveTo(const ChessTableTile* tile) const {
    if (!tile || IsKing(tile->Occupant())) return false;
    return std::ranges::count(GetValidMoves(), tile) > 0 ||
           ChessTableTile::IsTileAttackable(GetValidAttacks(), tile);
}

bool ChessPiece::LeavesKingSafe(const ChessTableTile* destination, const ChessTableTile* takenOn) const {
    // A plain capture must not name its square as passed too, or IsVacated would let enemy rays
    // run through the capturing piece. En passant from e5 to d6, taking on d5, empties both e5 and
    // d5, which can open the rank to a rook.
    const SpoofedTiles spoofed{destination, GetTile(), takenOn == destination ? nullptr : takenOn};
    const ChessPiece* taken = takenOn ? takenOn->Occupant() : nullptr;
    const auto hitsKing = [&](const AttackInfo& attack) {
        // In the spoofed position this piece stands on the destination, so an attack there matters
        // only if it is the king.
        if (attack.attackTile == destination) return IsKing(this);
        const ChessPiece* victim = attack.attackTile->Occupant();
        return IsKing(victim) && victim->Color == Color;
    };
    // Uses the raw attacks: a pinned enemy still gives check, and the valid ones would call this
    // test again without end. The taken piece is still listed, so it is skipped.
    return std::ranges::none_of(GetTable()->Pieces(), [&](const PiecePtr& enemy) {
        if (enemy->Color == Color || enemy.get() == taken) return false;
        return std::ranges::any_of(enemy->GetAttacks(spoofed), hitsKing);
    });
}

TileList ChessPiece::MovesAlong(std::span<const TileIndex> directions, Reach reach) const {
    ChessTable& table = *GetTable();
    TileList moves;
    for (const TileIndex direction : directions) {
        ChessTableTile* tile = table.GetTile(m_TileIndex + direction);
        for (; tile && !tile->Occupant(); tile = table.GetTile(tile->TileIndex + direction)) {
            moves.push_back(tile);
            if (reach == Reach::OneStep) break;
        }
    }
    return moves;
}

AttackList ChessPiece::AttacksAlong(std::span<const TileIndex> directions, Reach reach,
                                    const SpoofedTiles& spoofed) const {
    ChessTable& table = *GetTable();
    AttackList attacks;
    for (const TileIndex direction : directions) {
        ChessTableTile* tile = table.GetTile(m_TileIndex + direction);
        for (; tile; tile = table.GetTile(tile->TileIndex + direction)) {
            if (CanTakeOn(tile, spoofed)) attacks.push_back({tile, tile});
            // A vacated square lets the ray pass. When a king steps from e2 to e1, a rook on e8
            // sees through e2 and still reaches it. A piece of the attacker's own colour blocks
            // without being listed.
            const bool blocks = (tile == spoofed.occupied || tile->Occupant()) && !spoofed.IsVacated(tile);
            if (blocks || reach == Reach::OneStep) break;
        }
    }
    return attacks;
}

bool ChessPiece::CanTakeOn(const ChessTableTile* tile, const SpoofedTiles& spoofed) const {
    if (tile == spoofed.occupied) return true;
    return tile->Occupant() && tile->Occupant()->Color != Color && !spoofed.IsVacated(tile);
}

}  // namespace ChessEngine
