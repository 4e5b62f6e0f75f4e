/*
 * Declares the results a game can have and the functions that find and classify them.
 */
#pragma once

#include "chess/bitboard/board.h"

namespace Chess::Core {

// The order carries meaning: IsDrawResult tests the range from Stalemate to DrawByArbiter, and
// ToString uses the value as an index.
enum class GameResult {
    NotStarted,
    InProgress,
    WhiteIsMated,
    BlackIsMated,
    Stalemate,
    Repetition,
    FiftyMoveRule,
    InsufficientMaterial,
    DrawByArbiter,
    WhiteTimeout,
    BlackTimeout,
    WhiteIllegalMove,
    BlackIllegalMove,
};

std::string_view ToString(GameResult result);

/// Judges a game by the full laws.
namespace Arbiter {

GameResult GetGameState(const Board& board);
bool InsufficentMaterial(const Board& board);

bool IsDrawResult(GameResult result);
bool IsWinResult(GameResult result);
bool IsWhiteWinsResult(GameResult result);
bool IsBlackWinsResult(GameResult result);

}  // namespace Arbiter

}  // namespace Chess::Core
