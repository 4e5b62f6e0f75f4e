/*
 * Lists the blocker patterns of a mask and finds slider attacks by stepping along each ray.
 */
#include "chess/bitboard/magic_helper.h"

namespace Chess::Core::MagicHelper {

using namespace BitBoardUtility;
using BoardHelper::BishopDirections;
using BoardHelper::RookDirections;

std::vector<Bitboard> CreateAllBlockerBitboards(Bitboard mask) {
    std::vector<Bitboard> patterns;
    Bitboard pattern = 0;
    // The test comes last because 0 is both the first pattern and the end mark. A mask of 5 gives
    // 0, 1, 4, 5.
    do {
        patterns.push_back(pattern);
        pattern = NextBlockerBitboard(pattern, mask);
    } while (pattern != 0);
    return patterns;
}

Bitboard LegalMoveBitboardFromBlockers(int square, Bitboard blockers, bool ortho) {
    Bitboard attacks = 0;
    for (const Coord step : ortho ? RookDirections : BishopDirections) {
        for (Coord at = Coord(square) + step; at.IsValidSquare(); at = at + step) {
            SetSquare(attacks, at.SquareIndex());
            // The blocker's own square is already set, whatever its colour.
            if (ContainsSquare(blockers, at.SquareIndex())) break;
        }
    }
    return attacks;
}

}  // namespace Chess::Core::MagicHelper
