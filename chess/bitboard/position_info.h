#pragma once

#include <string>
#include <string_view>

#include "chess/bitboard/board_helper.h"

namespace Chess::Core {

/// A position read from FEN text, and safe to play from.
struct PositionInfo {
    std::string fen;
    BySquare<int> squares{};
    bool whiteCastleKingside = false;
    bool whiteCastleQueenside = false;
    bool blackCastleKingside = false;
    bool blackCastleQueenside = false;
    /// 1 to 8 for files a to h, else 0.
    int epFile = 0;
    bool whiteToMove = true;
    int fiftyMovePlyCount = 0;
    int moveCount = 0;

    PositionInfo() = default;
    /// The fields after the castling rights may be missing. Throws std::invalid_argument, saying why,
    /// for text that is no FEN or a position that the move generator could not work with.
    explicit PositionInfo(std::string_view text);
};

}  // namespace Chess::Core
