#pragma once

#include "chess/bitboard/board.h"

namespace Chess::Core {

/// Counts the move sequences of that length, with all four promotions. The last ply is counted in bulk.
std::uint64_t Perft(Board& board, int depth);

}  // namespace Chess::Core
