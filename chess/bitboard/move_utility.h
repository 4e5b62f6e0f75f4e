#pragma once

#include "chess/bitboard/board.h"

/// Moves as text. The readers give the null move unless the text names a legal one.

namespace Chess::Core::MoveUtility {

/// Such as "e2e4" or "e7e8q"; the null move is "a1a1".
std::string GetMoveNameUCI(Move move);
Move GetMoveFromUCIName(std::string_view moveName, const Board& board);

/// Standard algebraic notation of a legal move that is about to be made. The board ends as it was.
std::string GetMoveNameSAN(Move move, Board& board);
Move GetMoveFromSAN(const Board& board, std::string_view algebraicMove);

}  // namespace Chess::Core::MoveUtility
