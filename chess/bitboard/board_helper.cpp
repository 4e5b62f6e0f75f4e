/*
 * Turns squares into names and back, and draws a board as text. The naming functions all end in
 * the one that takes a file and a rank.
 */
#include "chess/bitboard/board_helper.h"

#include <fmt/core.h>

#include "chess/bitboard/board.h"

namespace Chess::Core::BoardHelper {

std::string SquareNameFromCoordinate(int file, int rank) {
    // `at` throws std::out_of_range for an index outside 0 to 7, so a bad square cannot yield a
    // garbled name.
    return {kFileNames.at(file), kRankNames.at(rank)};
}
std::string SquareNameFromCoordinate(Coord coord) {
    return SquareNameFromCoordinate(coord.fileIndex, coord.rankIndex);
}
std::string SquareNameFromIndex(int square) {
    return SquareNameFromCoordinate(Coord(square));
}

int SquareIndexFromName(std::string_view name) {
    if (name.size() < 2) return -1;
    // Takes lower case only: 'E' - 'a' is negative and fails the check. "e4" gives file 4 and rank
    // 3, hence 28; text after the second character is ignored.
    const Coord coord(name[0] - 'a', name[1] - '1');
    return coord.IsValidSquare() ? coord.SquareIndex() : -1;
}

std::string CreateDiagram(const Board& board, bool blackAtTop, bool includeFen, bool includeZobristKey) {
    constexpr std::string_view kSeparator = "+---+---+---+---+---+---+---+---+\n";
    // -1 matches no square, so nothing is bracketed before the first game move.
    const int lastTarget = board.AllGameMoves.empty() ? -1 : board.AllGameMoves.back().TargetSquare();

    std::string diagram;
    for (int row = 0; row < 8; ++row) {
        const int rank = blackAtTop ? 7 - row : row;
        diagram += kSeparator;
        for (int column = 0; column < 8; ++column) {
            // With black at the bottom both axes turn: the first cell drawn is h1 = 7.
            const int square = IndexFromCoord(blackAtTop ? column : 7 - column, rank);
            const char symbol = Piece::GetSymbol(board.Square[square]);
            diagram += square == lastTarget ? fmt::format("|({})", symbol) : fmt::format("| {} ", symbol);
        }
        diagram += fmt::format("| {}\n", rank + 1);
    }
    diagram += kSeparator;
    diagram += blackAtTop ? "  a   b   c   d   e   f   g   h  \n\n" : "  h   g   f   e   d   c   b   a  \n\n";
    if (includeFen) diagram += fmt::format("Fen         : {}\n", board.CurrentFEN());
    if (includeZobristKey) diagram += fmt::format("Zobrist Key : {}\n", board.ZobristKey());
    return diagram;
}

}  // namespace Chess::Core::BoardHelper
