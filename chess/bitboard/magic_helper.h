#pragma once

#include <vector>

#include "chess/bitboard/bit_board_utility.h"

/// The slow, plain way to a slider's attacks, from which the magic tables are built.

namespace Chess::Core::MagicHelper {

/// The squares whose occupation matters to a rook (`ortho`) or bishop: its rays without their last squares.
constexpr Bitboard CreateMovementMask(int square, bool ortho) {
    Bitboard mask = 0;
    for (const Coord step : ortho ? BoardHelper::RookDirections : BoardHelper::BishopDirections) {
        for (Coord at = Coord(square) + step; (at + step).IsValidSquare(); at = at + step) {
            BitBoardUtility::SetSquare(mask, at.SquareIndex());
        }
    }
    return mask;
}
/// The subset of `mask` that follows `pattern` when its subsets are counted upwards; 0 after the last.
constexpr Bitboard NextBlockerBitboard(Bitboard pattern, Bitboard mask) {
    return (pattern - mask) & mask;
}
/// Every subset of `mask`.
std::vector<Bitboard> CreateAllBlockerBitboards(Bitboard mask);
Bitboard LegalMoveBitboardFromBlockers(int square, Bitboard blockers, bool ortho);

}  // namespace Chess::Core::MagicHelper
