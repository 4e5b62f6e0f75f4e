/*
 * Walks the tree of legal moves, making and unmaking each on the one board, which ends as it
 * began.
 */
#include "chess/bitboard/perft.h"

#include "chess/bitboard/move_generator.h"

namespace Chess::Core {

std::uint64_t Perft(Board& board, int depth) {
    MoveGenerator generator;
    if (depth <= 0) return 1;
    if (depth == 1) return generator.CountMoves(board);

    MoveBuffer buffer;
    std::uint64_t leaves = 0;
    for (const Move move : generator.GenerateMoves(board, buffer)) {
        board.MakeMove(move, true);
        // Counting the last replies here saves a call and a generator for each move.
        leaves += depth == 2 ? generator.CountMoves(board) : Perft(board, depth - 1);
        board.UnmakeMove(move, true);
    }
    return leaves;
}

}  // namespace Chess::Core
