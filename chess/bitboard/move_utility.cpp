/*
 * Converts moves to text and back. The readers don't build a move from the text: they generate the
 * legal moves and take one that fits, so flags and promotions come from the generator. Writing SAN
 * needs the position before the move, because it looks up the moving piece, its rivals and any
 * capture there. It then makes the move for a moment to see whether it gives check.
 */
#include "chess/bitboard/move_utility.h"

#include <algorithm>

#include "chess/bitboard/move_generator.h"

namespace Chess::Core::MoveUtility {

namespace {

using namespace BoardHelper;
using namespace chess::text;

// Takes the first match in the generator's order, so an ambiguous text still gives a move.
template <class Predicate>
Move FindLegalMove(const Board& board, Predicate matches) {
    const std::vector<Move> moves = MoveGenerator().GenerateMoves(board);
    const auto found = std::ranges::find_if(moves, matches);
    return found == moves.end() ? Move::NullMove() : *found;
}

int MovedType(const Board& board, Move move) {
    return Piece::PieceType(board.Square[move.StartSquare()]);
}

/// As much of the start square as tells `move` from those of its rivals.
std::string Disambiguation(const Board& board, Move move) {
    const Coord start(move.StartSquare());
    bool hasRival = false;
    bool sharesFile = false;
    bool sharesRank = false;
    for (const Move other : MoveGenerator().GenerateMoves(board)) {
        const Coord otherStart(other.StartSquare());
        // A rival is another piece of the same type that can legally reach the same square; a
        // pinned piece that cannot is left out.
        if (otherStart == start || other.TargetSquare() != move.TargetSquare()) continue;
        if (MovedType(board, other) != MovedType(board, move)) continue;
        hasRival = true;
        sharesFile |= otherStart.fileIndex == start.fileIndex;
        sharesRank |= otherStart.rankIndex == start.rankIndex;
    }
    if (!hasRival) return "";
    const std::string name = SquareNameFromCoordinate(start);
    // Knights on b1 and f3 that can both reach d2 need only "b". Rooks on a1 and a5 share the
    // file, so the rank "1" is used. The full square is needed only when rivals share both.
    if (!sharesFile) return name.substr(0, 1);
    return sharesRank ? name : name.substr(1);
}

std::string CheckSuffix(Board& board, Move move) {
    board.MakeMove(move, true);
    MoveGenerator generator;
    const int replies = generator.CountMoves(board);
    board.UnmakeMove(move, true);
    // The generator still holds its finding from the position after the move. No replies without
    // check is stalemate, which has no sign.
    if (!generator.InCheck()) return "";
    return replies > 0 ? "+" : "#";
}

/// `text` has been stripped of its signs for check, capture and castling.
bool MatchesSAN(const Board& board, Move move, std::string_view text) {
    if (text == "OO" || text == "OOO") {
        return move.MoveFlag() == Move::CastleFlag &&
               (move.TargetSquare() > move.StartSquare()) == (text == "OO");
    }
    // Castling is dealt with above, so what is left ends in a square or a promotion. "e8=Q" is
    // tested for its Q and goes on as "e8".
    if (Contains(text, '=')) {
        if (!move.IsPromotion() || move.PromotionPieceType() != Piece::GetPieceTypeFromSymbol(text.back()))
            return false;
        text = text.substr(0, text.find('='));
    }
    if (!text.ends_with(SquareNameFromIndex(move.TargetSquare()))) return false;

    const std::string start = SquareNameFromIndex(move.StartSquare());
    // The file letters must be tried before the piece letters, whose lookup ignores case: the "b"
    // of "bc3" would otherwise be read as a bishop.
    if (Contains(kFileNames, text.front()))
        return MovedType(board, move) == Piece::Pawn && start[0] == text.front();
    if (MovedType(board, move) != Piece::GetPieceTypeFromSymbol(text.front())) return false;
    // What stands between the piece letter and the target must occur in the start square. "Nbd2"
    // leaves "b", and "Nd2" leaves nothing to check. The text has at least three characters here,
    // as a bare square starts with a file letter.
    return Contains(start, text.substr(1, text.size() - 3));
}

}  // namespace

std::string GetMoveNameUCI(Move move) {
    std::string name = SquareNameFromIndex(move.StartSquare()) + SquareNameFromIndex(move.TargetSquare());
    if (move.IsPromotion()) name += ToLower(Piece::GetSymbol(move.PromotionPieceType()));
    return name;
}

// The whole name must be equal, in lower case: "e7e8" does not find the promotion "e7e8q".
Move GetMoveFromUCIName(std::string_view moveName, const Board& board) {
    return FindLegalMove(board, [moveName](Move move) { return GetMoveNameUCI(move) == moveName; });
}

std::string GetMoveNameSAN(Move move, Board& board) {
    if (move.IsNull()) return "Null";
    if (move.MoveFlag() == Move::CastleFlag)
        return move.TargetSquare() > move.StartSquare() ? "O-O" : "O-O-O";

    const int type = MovedType(board, move);
    // The target of an en passant capture is empty, so only the flag gives it away.
    const bool captures =
        board.Square[move.TargetSquare()] != Piece::None || move.MoveFlag() == Move::EnPassantCaptureFlag;
    std::string name;
    if (type != Piece::Pawn) {
        name = Piece::GetSymbol(type) + Disambiguation(board, move);
    } else if (captures) {
        name = kFileNames[FileIndex(move.StartSquare())];
    }
    if (captures) name += 'x';
    name += SquareNameFromIndex(move.TargetSquare());
    if (move.IsPromotion()) name += {'=', Piece::GetSymbol(move.PromotionPieceType())};
    return name + CheckSuffix(board, move);
}

Move GetMoveFromSAN(const Board& board, std::string_view algebraicMove) {
    std::string text(algebraicMove);
    // "O-O-O+" becomes "OOO" and "Nbxd2+" becomes "Nbd2"; the '=' stays, since MatchesSAN needs
    // it.
    std::erase_if(text, [](char sign) { return Contains("+#x-", sign); });
    return FindLegalMove(board, [&](Move move) { return MatchesSAN(board, move, text); });
}

}  // namespace Chess::Core::MoveUtility
