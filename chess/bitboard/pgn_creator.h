#pragma once

#include <span>

#include "chess/bitboard/arbiter.h"
#include "chess/bitboard/fen_utility.h"

/// Writes a game as PGN text. Its moves must be legal.

namespace Chess::Core::PGNCreator {

std::string CreatePGN(std::span<const Move> moves, GameResult result = GameResult::InProgress,
                      std::string_view startFen = FenUtility::StartPositionFEN,
                      std::string_view whiteName = "", std::string_view blackName = "");
std::string CreatePGN(const Board& board, GameResult result, std::string_view whiteName = "",
                      std::string_view blackName = "");

}  // namespace Chess::Core::PGNCreator
