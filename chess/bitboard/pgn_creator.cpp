/*
 * Replays a game on a board of its own and writes the tags and then the numbered moves. The replay
 * is needed because the text of a move depends on the position it is played from.
 */
#include "chess/bitboard/pgn_creator.h"

#include <fmt/core.h>

#include "chess/bitboard/move_utility.h"

namespace Chess::Core::PGNCreator {

std::string CreatePGN(std::span<const Move> moves, GameResult result, std::string_view startFen,
                      std::string_view whiteName, std::string_view blackName) {
    std::string fen(startFen);
    // A line break would split the FEN tag and make the start position look like a different one.
    std::erase_if(fen, [](char c) { return c == '\n' || c == '\r'; });
    Board board = Board::CreateBoard(fen);

    std::string pgn;
    const auto addTag = [&pgn](std::string_view name, std::string_view value) {
        if (!value.empty()) pgn += fmt::format("[{} \"{}\"]\n", name, value);
    };
    addTag("White", whiteName);
    addTag("Black", blackName);
    if (fen != FenUtility::StartPositionFEN) addTag("FEN", fen);
    if (result != GameResult::NotStarted) addTag("Result", ToString(result));

    for (std::size_t ply = 0; ply < moves.size(); ++ply) {
        if (ply % 2 == 0) pgn += fmt::format("{}. ", ply / 2 + 1);
        // The name must be taken before the move is made. Plies 0 and 1 share the number 1, plies
        // 2 and 3 the number 2.
        pgn += MoveUtility::GetMoveNameSAN(moves[ply], board) + ' ';
        board.MakeMove(moves[ply]);
    }
    return pgn;
}

std::string CreatePGN(const Board& board, GameResult result, std::string_view whiteName,
                      std::string_view blackName) {
    return CreatePGN(board.AllGameMoves, result, board.GameStartFEN(), whiteName, blackName);
}

}  // namespace Chess::Core::PGNCreator
