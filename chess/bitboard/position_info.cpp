/*
 * Parses FEN text into a position and refuses one that breaks the rules checked here. The
 * constructor reads all fields first and then runs the checks, which look only at the filled-in
 * position. Every refusal goes through Require, which throws with the FEN and a reason. The
 * material check must come before the one for the waiting king, which relies on there being a
 * king.
 */
#include "chess/bitboard/position_info.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "chess/bitboard/magic.h"
#include "chess/bitboard/piece.h"
#include "chess/bitboard/piece_list.h"
#include "engine/core/parse_number.h"

namespace Chess::Core {

namespace {

using namespace chess::text;
using namespace BitBoardUtility;
using namespace BoardHelper;

/// By piece type.
constexpr std::array kMostOfType{0, 8, 10, 10, 10, 9, 1};
/// Far beyond any game, and far from overflowing while one is played.
constexpr int kLargestCounter = 1'000'000;

// Quotes `position.fen`, so that must be set before anything is checked.
void Require(bool condition, const PositionInfo& position, std::string_view otherwise) {
    if (!condition) throw std::invalid_argument(fmt::format("Invalid FEN '{}': {}", position.fen, otherwise));
}

void ReadPlacement(PositionInfo& position, std::string_view placement) {
    const auto ranks = Split(placement, '/');
    Require(ranks.size() == 8, position, "there must be eight ranks");
    for (int rank = 0; rank < 8; ++rank) {
        int file = 0;
        // FEN starts with the eighth rank, while rank 0 here is the first.
        for (const char symbol : ranks[7 - rank]) {
            // Keeps the index below on this rank, and also refuses a digit after a full rank.
            Require(file < 8, position, "a rank has more than eight squares");
            if (IsDigit(symbol)) {
                file += symbol - '0';
                continue;
            }
            const int type = Piece::GetPieceTypeFromSymbol(symbol);
            Require(type != Piece::None, position, "unknown piece letter");
            position.squares[IndexFromCoord(file++, rank)] = Piece::MakePiece(type, IsUpper(symbol));
        }
        // A digit can overshoot without a further symbol to notice it: seven pieces and then "8"
        // give 15. A rank that falls short is accepted, and its remaining squares stay empty.
        Require(file <= 8, position, "a rank has more than eight squares");
    }
}

// With None as the piece, this gives the empty squares.
Bitboard SquaresOf(const PositionInfo& position, int piece) {
    Bitboard found = 0;
    for (int square = 0; square < kSquareCount; ++square) {
        if (position.squares[square] == piece) SetSquare(found, square);
    }
    return found;
}

void CheckMaterial(const PositionInfo& position, int colour) {
    int total = 0;
    for (int type = Piece::Pawn; type <= Piece::King; ++type) {
        const int count = std::popcount(SquaresOf(position, type | colour));
        // The limits allow for promotions: 2 knights and 8 promoted pawns make 10, 1 queen and 8
        // make 9.
        Require(count <= kMostOfType[type], position, "too many pieces of one kind");
        total += count;
    }
    // Needed besides the limits by type, which add up to 48, while a side has 16 pieces at most.
    Require(total <= kMostPiecesPerSide, position, "too many pieces");
    // With the limit of one above, this means exactly one king.
    Require(SquaresOf(position, Piece::King | colour) != 0, position, "a king is missing");
    // A pawn on the far rank would have no square ahead of it.
    Require(!(SquaresOf(position, Piece::Pawn | colour) & (Rank1 | Rank8)), position,
            "a pawn is on a back rank");
}

void CheckCastlingRight(const PositionInfo& position, bool claimed, int colour, int king, int rook) {
    const bool atHome =
        position.squares[king] == (Piece::King | colour) && position.squares[rook] == (Piece::Rook | colour);
    // A right that is not claimed passes, wherever the pieces stand.
    Require(!claimed || atHome, position, "a castling right has no king and rook at home");
}

void CheckEnPassant(const PositionInfo& position) {
    if (position.epFile == 0) return;
    // The square behind the pawn that has just moved two steps. With White to move and the file e,
    // `epFile` is 5, `passed` is e6, and a black pawn must stand on e5.
    const int passed = IndexFromCoord(position.epFile - 1, position.whiteToMove ? 5 : 2);
    const int pawn = passed + (position.whiteToMove ? -8 : 8);
    Require(position.squares[passed] == Piece::None &&
                position.squares[pawn] == Piece::MakePiece(Piece::Pawn, !position.whiteToMove),
            position, "no pawn has passed the en passant square");
}

// Looks outward from the king: a knight attacks it exactly if a knight on the king's square would
// attack that knight. Pawns attack one way only, so theirs are looked up with the king's own
// colour.
void CheckWaitingKingIsSafe(const PositionInfo& position) {
    const bool white = position.whiteToMove;
    const auto movers = [&](int type) { return SquaresOf(position, Piece::MakePiece(type, white)); };
    // Without a king this would be 64, past the end of the attack tables.
    const int king = std::countr_zero(SquaresOf(position, Piece::MakePiece(Piece::King, !white)));
    const Bitboard occupied = ~SquaresOf(position, Piece::None);

    Bitboard attackers = PawnAttacks(Bit(king), !white) & movers(Piece::Pawn);
    attackers |= KnightAttacks[king] & movers(Piece::Knight);
    attackers |= KingMoves[king] & movers(Piece::King);
    // Queens count in both slider lines, as they move like rooks and bishops.
    attackers |= Magic::GetRookAttacks(king, occupied) & (movers(Piece::Rook) | movers(Piece::Queen));
    attackers |= Magic::GetBishopAttacks(king, occupied) & (movers(Piece::Bishop) | movers(Piece::Queen));
    Require(attackers == 0, position, "the side to move could take the king");
}

// Text that is no number counts as 0, and so does a negative number.
int ReadCounter(std::string_view field) {
    return std::clamp(engine::ParseNumber<int>(field).value_or(0), 0, kLargestCounter);
}

}  // namespace

PositionInfo::PositionInfo(std::string_view text) : fen(text) {
    const auto fields = Split(text, ' ');
    Require(fields.size() >= 3, *this, "fields are missing");
    ReadPlacement(*this, fields[0]);
    // Anything other than "w" makes it Black's turn.
    whiteToMove = fields[1] == "w";
    whiteCastleKingside = Contains(fields[2], 'K');
    whiteCastleQueenside = Contains(fields[2], 'Q');
    blackCastleKingside = Contains(fields[2], 'k');
    blackCastleQueenside = Contains(fields[2], 'q');
    // Only the file letter is read, as the rank follows from the side to move. A "-" leaves
    // `epFile` at 0.
    if (fields.size() > 3 && !fields[3].empty() && Contains(kFileNames, fields[3][0]))
        epFile = fields[3][0] - 'a' + 1;
    if (fields.size() > 4) fiftyMovePlyCount = ReadCounter(fields[4]);
    if (fields.size() > 5) moveCount = ReadCounter(fields[5]);

    CheckMaterial(*this, Piece::White);
    CheckMaterial(*this, Piece::Black);
    CheckCastlingRight(*this, whiteCastleKingside, Piece::White, e1, h1);
    CheckCastlingRight(*this, whiteCastleQueenside, Piece::White, e1, a1);
    CheckCastlingRight(*this, blackCastleKingside, Piece::Black, e8, h8);
    CheckCastlingRight(*this, blackCastleQueenside, Piece::Black, e8, a8);
    CheckEnPassant(*this);
    CheckWaitingKingIsSafe(*this);
}

}  // namespace Chess::Core
