/*
 * Works on sets of squares held in 64-bit numbers, where bit 0 is a1, bit 7 is h1 and bit 63 is
 * h8. Moving up a rank is a shift by 8, and the file masks remove squares that a sideways shift
 * carries round the board's edge.
 */
#pragma once

#include <bit>
#include <cstdint>

#include "chess/bitboard/board_helper.h"

namespace Chess::Core {

/// A set of squares, one bit each.
using Bitboard = std::uint64_t;

namespace BitBoardUtility {

inline constexpr Bitboard kAllSquares = ~Bitboard{0};
inline constexpr Bitboard FileA = 0x0101010101010101;
inline constexpr Bitboard Rank1 = 0xFF, Rank2 = Rank1 << 8, Rank3 = Rank2 << 8, Rank4 = Rank3 << 8;
inline constexpr Bitboard Rank5 = Rank4 << 8, Rank6 = Rank5 << 8, Rank7 = Rank6 << 8, Rank8 = Rank7 << 8;
inline constexpr Bitboard notAFile = ~FileA;
inline constexpr Bitboard notHFile = ~(FileA << 7);

extern const BySquare<Bitboard> KnightAttacks;
extern const BySquare<Bitboard> KingMoves;
extern const BySquare<Bitboard> WhitePawnAttacks;
extern const BySquare<Bitboard> BlackPawnAttacks;

constexpr Bitboard Bit(int square) {
    // The one must be 64 bits wide, or squares from 32 up would overflow the shift.
    return Bitboard{1} << square;
}
constexpr void SetSquare(Bitboard& squares, int square) {
    squares |= Bit(square);
}
constexpr void ClearSquare(Bitboard& squares, int square) {
    squares &= ~Bit(square);
}
constexpr void ToggleSquare(Bitboard& squares, int square) {
    squares ^= Bit(square);
}
// The squares must differ; equal ones would toggle a single bit.
constexpr void ToggleSquares(Bitboard& squares, int a, int b) {
    squares ^= Bit(a) | Bit(b);
}
constexpr bool ContainsSquare(Bitboard squares, int square) {
    return squares >> square & 1;
}
// A negative count shifts towards rank 1, which C++ would not allow in a plain shift.
constexpr Bitboard Shift(Bitboard squares, int by) {
    return by > 0 ? squares << by : squares >> -by;
}

/// Removes the lowest square and returns it; 32 for an empty set.
constexpr int PopLSB(Bitboard& squares) {
    if (squares == 0) return 32;
    const int square = std::countr_zero(squares);
    // Clears the lowest set bit: 1100 & 1011 leaves 1000.
    squares &= squares - 1;
    return square;
}

// A white pawn on e4 (28) attacks f5 (37) and d5 (35). From h4 (31) the shift by 9 lands on a6
// (40), which notAFile removes.
constexpr Bitboard PawnAttacks(Bitboard pawns, bool isWhite) {
    if (isWhite) return (pawns << 9 & notAFile) | (pawns << 7 & notHFile);
    return (pawns >> 7 & notAFile) | (pawns >> 9 & notHFile);
}

}  // namespace BitBoardUtility

}  // namespace Chess::Core
