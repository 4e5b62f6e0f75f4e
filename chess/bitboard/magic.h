#pragma once

#include "chess/bitboard/bit_board_utility.h"

/// Slider attacks by one multiplication and one look-up. The first blocker in each direction counts as
/// attacked.

namespace Chess::Core::Magic {

/// The attacks of one kind of slider on one square, for every pattern of blockers.
struct AttackTable {
    Bitboard mask = 0;
    std::uint64_t magic = 0;
    int shift = 0;
    /// 2 to the power of the mask's squares.
    const Bitboard* attacks = nullptr;

    constexpr std::size_t IndexOf(Bitboard blockers) const { return (blockers & mask) * magic >> shift; }
    constexpr Bitboard Lookup(Bitboard blockers) const { return attacks[IndexOf(blockers)]; }
};

/// Built by the compiler, so no program pays for them at its start.
extern const BySquare<AttackTable> RookAttacks;
extern const BySquare<AttackTable> BishopAttacks;

inline Bitboard GetRookAttacks(int square, Bitboard blockers) {
    return RookAttacks[square].Lookup(blockers);
}
inline Bitboard GetBishopAttacks(int square, Bitboard blockers) {
    return BishopAttacks[square].Lookup(blockers);
}
inline Bitboard GetSliderAttacks(int square, Bitboard blockers, bool ortho) {
    return ortho ? GetRookAttacks(square, blockers) : GetBishopAttacks(square, blockers);
}

}  // namespace Chess::Core::Magic
