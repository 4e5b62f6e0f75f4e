#pragma once

#include <cstdint>

#include "chess/bitboard/board_helper.h"
#include "chess/bitboard/piece.h"

namespace Chess::Core::Zobrist {

/// The random numbers whose exclusive-or names a position.
struct Keys {
    std::array<BySquare<std::uint64_t>, Piece::MaxPieceIndex + 1> piecesArray{};
    std::array<std::uint64_t, 16> castlingRights{};
    /// Entry 0, for no file, is 0.
    std::array<std::uint64_t, 9> enPassantFile{};
    std::uint64_t sideToMove = 0;
};

extern const Keys kKeys;

/// From scratch; the board itself keeps its key up to date move by move.
std::uint64_t CalculateZobristKey(const Board& board);

}  // namespace Chess::Core::Zobrist
