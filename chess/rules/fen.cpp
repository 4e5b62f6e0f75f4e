// How tables and games are read from and written to FEN text.

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "chess/rules/fen_utility.h"
#include "chess/rules/instance.h"
#include "chess/rules/text.h"

namespace ChessEngine {

namespace {

using namespace chess::text;
using namespace Utility::FENUtility;
using enum ChessColor;

// Counts squares rather than characters: `p8` has two characters but describes nine squares and is
// refused. A short rank such as `7` passes, and its last square stays empty.
bool OverrunsTheBoard(std::string_view rank) {
    int squares = 0;
    for (const char letter : rank) {
        if (IsDigit(letter)) squares += letter - '0';
        if (GetEPDPieceType(letter) != ChessPieceType::None) ++squares;
    }
    return squares > kBoardSize;
}

// Takes the first match in the table's own piece order, so with three or more rooks that order
// decides. A null `excluded` rules nothing out.
Rook* FirstRookBesides(const ChessTable& table, ChessColor color, const ChessPiece* excluded) {
    for (const PiecePtr& piece : table.Pieces()) {
        auto* rook = dynamic_cast<Rook*>(piece.get());
        if (rook && rook->Color == color && rook != excluded) return rook;
    }
    return nullptr;
}

void DetermineRookSidesOf(const ChessTable& table, ChessColor color, bool kingSide, bool queenSide) {
    ChessPiece* kingCorner = table.OccupantOf(Rook::Corner(color, true));
    const ChessPiece* queenCorner = table.OccupantOf(Rook::Corner(color, false));
    if (!kingSide && !queenSide && !kingCorner) return;

    auto* cornerRook = dynamic_cast<Rook*>(kingCorner);
    // The rook in the king's corner is marked with `K`, with `KQ` and with no right at all, but
    // not with `Q` alone.
    if (cornerRook && (kingSide || !queenSide)) cornerRook->IsKingSide = true;
    if (kingSide && queenSide) return;

    // With `K` alone, the piece in the king's corner is spared and the first other rook counts as
    // moved. Otherwise the queen's corner is spared, and the rook found counts as moved and is
    // marked as the king's.
    Rook* withoutRight = FirstRookBesides(table, color, kingSide ? kingCorner : queenCorner);
    if (!withoutRight) return;
    ++withoutRight->MoveCount;
    if (!kingSide) withoutRight->IsKingSide = true;
}

// Tells whether a piece must count as moved, judged by its place and the rights: a pawn off its
// starting row, a rook without the right for its side, a king with neither right. Other types give
// false.
bool HasLostItsRight(const ChessPiece& piece, CastlingRights rights) {
    if (const auto* pawn = dynamic_cast<const Pawn*>(&piece)) return !pawn->IsOnStartingRow();
    if (const auto* rook = dynamic_cast<const Rook*>(&piece)) {
        // With three rooks, the one in the king's corner may not be the one that was marked.
        const bool kingSide = rook->IsKingSide || rook->GetTileIndex() == Rook::Corner(rook->Color, true);
        return !(kingSide ? rights.KingSide(rook->Color) : rights.QueenSide(rook->Color));
    }
    return piece.GetChessPieceType() == ChessPieceType::King && !rights.KingSide(piece.Color) &&
           !rights.QueenSide(piece.Color);
}

// Rights are not stored on their own but derived from the king's MoveCount and HasUnmovedRook. The
// letters come out in the order `KQkq`.
std::string CastlingField(const ChessTable& table) {
    std::string field;
    for (const ChessColor color : {White, Black}) {
        const auto king = table.GetKing(color);
        if (!king || king->MoveCount != 0) continue;
        if (table.HasUnmovedRook(Rook::Corner(color, true), color)) field += color == White ? 'K' : 'k';
        if (table.HasUnmovedRook(Rook::Corner(color, false), color)) field += color == White ? 'Q' : 'q';
    }
    return field.empty() ? "-" : field;
}

/// The pawn of the side that has just moved, if it can have passed over the named square.
std::shared_ptr<Pawn> PawnThatPassed(ChessTable& table, std::string_view square, ChessColor mover) {
    const ChessTableTile* passed = table.GetTileByID(square);
    if (!passed || passed->Occupant()) return nullptr;
    const int forward = mover == White ? 1 : -1;
    const int startRank = mover == White ? Pawn::SPAWN_ROW_INDEX_WHITE : Pawn::SPAWN_ROW_INDEX_BLACK;
    // With White as the mover and a start row of 1, only row 2 qualifies and the pawn is looked
    // for on row 3, so `e3` leads to a pawn on e4.
    if (passed->TileIndex.y != startRank + forward) return nullptr;
    const auto pawn = table.PieceOn<Pawn>(passed->TileIndex + TileIndex(0, forward));
    return pawn && pawn->Color == mover ? pawn : nullptr;
}

}  // namespace

std::string ChessTable::GenerateEPDString() const {
    std::string epd;
    for (int y = kBoardSize - 1; y >= 0; --y) {
        for (int x = 0; x < kBoardSize; ++x) {
            if (const ChessPiece* piece = OccupantOf({x, y})) {
                epd += piece->GetFENIdentifier();
            } else if (x > 0 && IsDigit(epd.back())) {
                // Lengthens the current run in place: three empty squares go `1`, `2`, `3`. A run
                // never leaves its row, so it stops at 8 and one digit is enough.
                ++epd.back();
            } else {
                epd += '1';
            }
        }
        if (y > 0) epd += '/';
    }
    return epd;
}

bool ChessTable::SetStateToEPD(std::string_view epd, CastlingRights rights) {
    const auto ranks = Split(epd, '/');
    // Checked before anything is destroyed, so a refusal here leaves the table as it was.
    if (ranks.size() != kBoardSize || std::ranges::any_of(ranks, OverrunsTheBoard)) return false;

    DestroyChessPieces();
    bool allRecognised = true;
    for (int y = kBoardSize - 1; y >= 0; --y) {
        int x = 0;
        // The text starts with the top row, so `ranks[0]` fills y = 7. In `3p4` the digit moves x
        // to 3, the pawn lands there, and x ends at 8.
        for (const char letter : ranks[kBoardSize - 1 - y]) {
            if (IsDigit(letter)) {
                x += letter - '0';
            } else if (CreatePieceByType(GetEPDPieceType(letter), {x, y}, GetEPDPieceColor(letter))) {
                ++x;
            } else {
                // Reading goes on without advancing x, so a false result from here comes with the
                // old pieces gone and the others placed.
                allRecognised = false;
            }
        }
        DetermineRookSides(rights);
        MarkPiecesWithoutRights(rights);
    }
    return allRecognised;
}

void ChessTable::DetermineRookSides(CastlingRights rights) {
    for (const ChessColor color : {White, Black}) {
        DetermineRookSidesOf(*this, color, rights.KingSide(color), rights.QueenSide(color));
    }
}

void ChessTable::MarkPiecesWithoutRights(CastlingRights rights) {
    for (const PiecePtr& piece : m_ChessPieces) {
        if (HasLostItsRight(*piece, rights)) ++piece->MoveCount;
    }
}

void Instance::SetStateToFEN(std::string_view fen) {
    const Fields fields = ParseFEN(fen);
    if (fields.castle.size() > 4) {
        throw std::invalid_argument(
            "Invalid 'castle string' in provided FEN string in call to ChessEngine.Instance(string pFEN)!");
    }
    const CastlingRights rights{Contains(fields.castle, 'K'), Contains(fields.castle, 'Q'),
                                Contains(fields.castle, 'k'), Contains(fields.castle, 'q')};
    if (!Table.SetStateToEPD(fields.epd, rights)) {
        throw std::invalid_argument("Failed to parse EPD string into table state!");
    }
    turn = fields.turn == 'w' ? White : Black;
    FullMoveCounter = fields.fullMoves;
    HalfMovesClock = fields.halfMoves;
    // Needs the new pieces and the new `turn`, since the pawn belongs to the side that is not to
    // move. A square without such a pawn is dropped, not refused.
    EnPassantEligible = PawnThatPassed(Table, fields.enPassant, Opposite(turn));
    m_EnPassantSet = EnPassantEligible != nullptr;
}

std::string Instance::GenerateFENString() const {
    std::string enPassant = "-";
    if (EnPassantEligible) {
        // Names the square behind the pawn, the reverse of the step in PawnThatPassed: a white
        // pawn on e4 is written as `e3`.
        enPassant =
            (EnPassantEligible->GetTileIndex() + TileIndex(0, -EnPassantEligible->ForwardY())).GetTileID();
    }
    return fmt::format("{} {} {} {} {} {}", Table.GenerateEPDString(), turn == White ? 'w' : 'b',
                       CastlingField(Table), enPassant, HalfMovesClock, FullMoveCounter);
}

}  // namespace ChessEngine
