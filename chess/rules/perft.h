#pragma once

#include <cstdint>
#include <string_view>

namespace ChessEngine {

/// Counts the move sequences of that length from a position, with all four promotions and regardless
/// of drawn games. Throws std::invalid_argument for a bad FEN.
std::uint64_t Perft(std::string_view fen, int depth);

}  // namespace ChessEngine
