#pragma once

#include <vector>

#include "chess/bitboard/bit_board_utility.h"

/// The slow, plain way to a slider's attacks, from which the magic tables are built.

namespace Chess::Core::MagicHelper {

/// The squares whose occupation matters to a rook (`ortho`) or bishop: its rays without their last squares.
Bitboard CreateMovementMask(int square, bool ortho);
/// Every subset of `mask`.
std::vector<Bitboard> CreateAllBlockerBitboards(Bitboard mask);
Bitboard LegalMoveBitboardFromBlockers(int square, Bitboard blockers, bool ortho);

}  // namespace Chess::Core::MagicHelper
