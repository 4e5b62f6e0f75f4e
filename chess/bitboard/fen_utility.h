#pragma once

#include "chess/bitboard/board.h"

namespace Chess::Core::FenUtility {

inline constexpr std::string_view StartPositionFEN =
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

inline PositionInfo PositionFromFen(std::string_view fen) {
    return PositionInfo(fen);
}
/// Unless `alwaysIncludeEPSquare`, the en passant square is written only when the capture is legal.
std::string CurrentFen(const Board& board, bool alwaysIncludeEPSquare = true);
bool EnPassantCanBeCaptured(const Board& board);
/// The same position with the colours exchanged. Throws std::invalid_argument unless there are six fields.
std::string FlipFen(std::string_view fen);

}  // namespace Chess::Core::FenUtility
