/*
 * Supplies the shared test positions and a helper that plays named moves from a FEN.
 */
#pragma once

#include <gtest/gtest.h>

#include "chess/bitboard/fen_utility.h"
#include "chess/bitboard/move_utility.h"

namespace Chess::Core {

inline constexpr std::string_view kStart = FenUtility::StartPositionFEN;
inline constexpr std::string_view kBusyMiddlegame =
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

/// The board after moves such as "e2e4 e7e5".
inline Board BoardAfter(std::string_view fen, std::string_view moves = "") {
    Board board = Board::CreateBoard(fen);
    if (moves.empty()) return board;
    for (const std::string_view name : chess::text::Split(moves, ' ')) {
        // Each name is read against the board as it stands after the earlier moves, so the order
        // counts. An illegal one throws, so a mistyped test cannot go on from a wrong position.
        const Move move = MoveUtility::GetMoveFromUCIName(name, board);
        if (move.IsNull()) throw std::invalid_argument("Illegal move " + std::string(name));
        board.MakeMove(move);
    }
    return board;
}

}  // namespace Chess::Core
