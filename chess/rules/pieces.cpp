/*
 * Works out where each kind of piece may move and take, and handles the side effects of pawn and
 * king moves. Sliders, knights and kings share MovesAlong and AttacksAlong with different
 * direction lists, while pawns build their own. Around a move, a pawn's OnPreMoved can fill in an
 * en passant capture, and OnPostMoved marks a double step in the game's EnPassantEligible.
 * OnTileIndexChanged promotes a pawn on its last row and brings the rook along when a king
 * castles.
 */
#include "chess/rules/pieces.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "chess/rules/instance.h"

namespace ChessEngine {

namespace {

// The order of the directions is the order of the move lists, and so decides the computer players' ties.
constexpr TileIndex kAllDirections[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
// Bishops use the first four entries and rooks the last four, so a reordering must keep the
// diagonals in front.
constexpr auto kDiagonals = std::span(kAllDirections).first<4>();
constexpr auto kStraights = std::span(kAllDirections).last<4>();
constexpr TileIndex kKnightJumps[] = {{-2, 1}, {-2, -1}, {2, 1}, {2, -1}, {-1, 2}, {1, 2}, {-1, -2}, {1, -2}};

constexpr int kCastlingFiles = 2;

/// How many files lie between an unmoved king and its rook on that side, the rook's included.
constexpr int FilesToRook(int fileStep) {
    // From file 4, the king-side rook stands on 4 + 3 = 7 and the queen-side rook on 4 - 4 = 0.
    return fileStep > 0 ? 3 : 4;
}

}  // namespace

bool Pawn::IsOnStartingRow() const {
    return GetTileIndex().y == (Color == ChessColor::White ? SPAWN_ROW_INDEX_WHITE : SPAWN_ROW_INDEX_BLACK);
}

TileList Pawn::GenerateMovesList() const {
    TileList moves;
    const int longestStep = MoveCount <= 0 ? 2 : 1;
    for (int ranks = 1; ranks <= longestStep; ++ranks) {
        ChessTableTile* tile = GetTable()->GetTile(GetTileIndex() + TileIndex(0, ranks * ForwardY()));
        // A blocked first square ends the loop, so the double step can't jump over a piece.
        if (!tile || tile->Occupant()) break;
        moves.push_back(tile);
    }
    return moves;
}

// Each pair holds the square the pawn lands on and the square of the piece it takes. The two
// differ just in en passant.
AttackList Pawn::GenerateAttacksList(const SpoofedTiles& spoofed) const {
    AttackList attacks;
    for (const int side : {-RightX, RightX}) {
        ChessTableTile* diagonal = GetTable()->GetTile(GetTileIndex() + TileIndex(side, ForwardY()));
        if (!diagonal) continue;
        ChessTableTile* beside = GetTable()->GetTile(GetTileIndex() + TileIndex(side, 0));
        if (CanTakeOn(diagonal, spoofed)) {
            attacks.push_back({diagonal, diagonal});
        } else if (beside && !spoofed.IsVacated(beside) && MayTakeEnPassantOn(beside->TileIndex)) {
            attacks.push_back({diagonal, beside});
        }
    }
    return attacks;
}

// The neighbour must be the very pawn the game has marked, and the square behind it must be free.
// For a white pawn on (4, 4) beside a black one on (3, 4), that square is (3, 5). Without a game
// there is no mark, so the answer is false.
bool Pawn::MayTakeEnPassantOn(TileIndex beside) const {
    const Instance* game = GetInstance();
    const Pawn* eligible = game ? game->EnPassantEligible.get() : nullptr;
    if (!eligible || eligible->Color == Color) return false;
    return GetTable()->OccupantOf(beside) == eligible &&
           !GetTable()->OccupantOf(beside + TileIndex(0, ForwardY()));
}

// An en passant victim doesn't stand on the target square, so a diagonal move with no capture
// recorded is looked into here.
void Pawn::OnPreMoved(MoveInfo& move) {
    if (move.capturedPiece || move.toTileIndex.x == move.fromTileIndex.x) return;
    if (MayTakeEnPassantOn({move.toTileIndex.x, move.fromTileIndex.y})) {
        // Names the victim and clears the game's mark in one step.
        move.capturedPiece = std::exchange(GetInstance()->EnPassantEligible, nullptr);
    }
}

void Pawn::OnPostMoved(const MoveInfo& move) {
    // The count already includes this move. White's step from row 1 ends on 1 + 2 = 3, Black's
    // from row 6 on 6 - 2 = 4.
    const bool doubleStep = MoveCount == 1 && move.toTileIndex.y == move.fromTileIndex.y + 2 * ForwardY();
    if (doubleStep && GetInstance()) GetInstance()->EnPassantEligible = Self();
}

void Pawn::OnTileIndexChanged(bool wasEmpty, TileIndex oldIndex) {
    if (GetTileIndex().y != (Color == ChessColor::White ? kBoardSize - 1 : 0)) return;
    if (Instance* game = GetInstance()) {
        game->QueenPawn(Self(), oldIndex, wasEmpty);
    } else {
        GetTable()->ReplaceWithQueen(Self());
    }
}

TileIndex Rook::Corner(ChessColor color, bool kingSide) {
    if (color == ChessColor::White) {
        return kingSide ? ROOK_SPAWN_KINGSIDE_TILEINDEX_WHITE : ROOK_SPAWN_QUEENSIDE_TILEINDEX_WHITE;
    }
    return kingSide ? ROOK_SPAWN_KINGSIDE_TILEINDEX_BLACK : ROOK_SPAWN_QUEENSIDE_TILEINDEX_BLACK;
}

TileList Rook::GenerateMovesList() const {
    return MovesAlong(kStraights, Reach::Ray);
}
AttackList Rook::GenerateAttacksList(const SpoofedTiles& spoofed) const {
    return AttacksAlong(kStraights, Reach::Ray, spoofed);
}

TileList Knight::GenerateMovesList() const {
    return MovesAlong(kKnightJumps, Reach::OneStep);
}
AttackList Knight::GenerateAttacksList(const SpoofedTiles& spoofed) const {
    return AttacksAlong(kKnightJumps, Reach::OneStep, spoofed);
}

TileList Bishop::GenerateMovesList() const {
    return MovesAlong(kDiagonals, Reach::Ray);
}
AttackList Bishop::GenerateAttacksList(const SpoofedTiles& spoofed) const {
    return AttacksAlong(kDiagonals, Reach::Ray, spoofed);
}

TileList Queen::GenerateMovesList() const {
    return MovesAlong(kAllDirections, Reach::Ray);
}
AttackList Queen::GenerateAttacksList(const SpoofedTiles& spoofed) const {
    return AttacksAlong(kAllDirections, Reach::Ray, spoofed);
}

TileList King::GenerateMovesList() const {
    TileList moves = MovesAlong(kAllDirections, Reach::OneStep);
    for (const int fileStep : {RightX, -RightX}) {
        if (!MayCastle(fileStep)) continue;
        // MayCastle has found a rook farther out on this side, so the target square is on the
        // board.
        moves.push_back(GetTable()->GetTile(GetTileIndex() + TileIndex(kCastlingFiles * fileStep, 0)));
    }
    return moves;
}

AttackList King::GenerateAttacksList(const SpoofedTiles& spoofed) const {
    return AttacksAlong(kAllDirections, Reach::OneStep, spoofed);
}

bool King::IsInCheck() const {
    return GetTile() && IsAttackedOn(GetTile());
}

// Asks for the enemies' attacks, not their moves. King::GenerateAttacksList leaves castling out,
// so MayCastle can't set two kings asking each other without end.
bool King::IsAttackedOn(const ChessTableTile* tile) const {
    return std::ranges::any_of(GetTable()->Pieces(), [&](const PiecePtr& enemy) {
        return enemy->Color != Color && ChessTableTile::IsTileThreatened(enemy->GetAttacks({tile}), tile);
    });
}

bool King::MayCastle(int fileStep) const {
    if (MoveCount != 0) return false;
    ChessTable& table = *GetTable();
    const auto along = [&](int files) { return GetTileIndex() + TileIndex(files * fileStep, 0); };

    if (!table.HasUnmovedRook(along(FilesToRook(fileStep)), Color)) return false;
    for (int files = 1; files < FilesToRook(fileStep); ++files) {
        if (table.OccupantOf(along(files))) return false;
    }
    // The king may not start on, cross or reach an attacked square. On the queen side, the square
    // three files out must be empty but may be attacked.
    for (int files = 0; files <= kCastlingFiles; ++files) {
        if (IsAttackedOn(table.GetTile(along(files)))) return false;
    }
    return true;
}

void King::OnTileIndexChanged(bool /*wasEmpty*/, TileIndex oldIndex) {
    const int files = GetTileIndex().x - oldIndex.x;
    // A change of two files on one row counts as castling. From file 4 to file 2 the step is -1,
    // so the rook is sought on file 0 and goes to file 3.
    if (GetTileIndex().y != oldIndex.y || std::abs(files) != kCastlingFiles) return;

    const int fileStep = files / kCastlingFiles;
    const TileIndex before = oldIndex + TileIndex(FilesToRook(fileStep) * fileStep, 0);
    const TileIndex after = oldIndex + TileIndex(fileStep, 0);
    const PiecePtr rook = GetTable()->PieceOn<Rook>(before);
    if (!rook) return;
    rook->SetTileIndex(after);
    OnCastled(rook, before, after);
}

void King::OnCastled(const PiecePtr& rook, TileIndex before, TileIndex after) {
    // Keeps the king alive while the listeners run.
    const PiecePtr self = shared_from_this();
    Castled.Raise(rook, before, after);
    if (const auto* partner = dynamic_cast<Rook*>(rook.get())) partner->Castled.Raise(self, before, after);
    if (GetTable()) GetTable()->Internal_OnCastle(self, rook, before, after);
}

}  // namespace ChessEngine
