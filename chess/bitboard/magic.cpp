#include "chess/bitboard/magic.h"

#include <bit>
#include <utility>

#include "chess/bitboard/magic_helper.h"
#include "chess/bitboard/precomputed_magics.h"

namespace Chess::Core::Magic {

namespace {

/// The four rays of a rook (`ortho`) or bishop from a square to the edge, the square itself left out.
struct Rays {
    Bitboard squares[4]{};
    /// Whether the ray counts up the square numbers, so that its nearest square is the lowest.
    bool isUpwards[4]{};
};

constexpr Rays RaysOf(int square, bool ortho) {
    Rays rays;
    for (int direction = 0; direction < 4; ++direction) {
        const Coord step = (ortho ? BoardHelper::RookDirections : BoardHelper::BishopDirections)[direction];
        rays.isUpwards[direction] = step.rankIndex > 0 || (step.rankIndex == 0 && step.fileIndex > 0);
        for (Coord at = Coord(square) + step; at.IsValidSquare(); at = at + step) {
            BitBoardUtility::SetSquare(rays.squares[direction], at.SquareIndex());
        }
    }
    return rays;
}

/// What MagicHelper::LegalMoveBitboardFromBlockers gives, without walking: each ray up to its first blocker.
constexpr Bitboard AttacksFromBlockers(const Rays& rays, Bitboard blockers) {
    Bitboard attacks = 0;
    for (int direction = 0; direction < 4; ++direction) {
        const Bitboard ray = rays.squares[direction];
        const Bitboard blocked = ray & blockers;
        if (!blocked) {
            attacks |= ray;
        } else if (rays.isUpwards[direction]) {
            // The nearest blocker and every square below it.
            attacks |= ray & (((blocked & (0 - blocked)) << 1) - 1);
        } else {
            attacks |= ray & ~(BitBoardUtility::Bit(63 - std::countl_zero(blocked)) - 1);
        }
    }
    return attacks;
}

constexpr std::uint64_t MagicOf(int square, bool ortho) {
    return (ortho ? PrecomputedMagics::RookMagics : PrecomputedMagics::BishopMagics)[square];
}

constexpr int ShiftOf(int square, bool ortho) {
    return 64 - std::popcount(MagicHelper::CreateMovementMask(square, ortho));
}

/// One square's attacks, in the order of the magic index. Each square is a constant of its own, which keeps
/// every evaluation well within the compiler's limits.
template <int kSquare, bool kOrtho>
constexpr auto kAttacks = [] {
    constexpr AttackTable table{MagicHelper::CreateMovementMask(kSquare, kOrtho), MagicOf(kSquare, kOrtho),
                                ShiftOf(kSquare, kOrtho)};
    constexpr Rays rays = RaysOf(kSquare, kOrtho);
    // A plain array: the compiler evaluates its indexing faster than std::array's.
    struct {
        Bitboard at[std::size_t{1} << (64 - table.shift)]{};
    } attacks;
    Bitboard blockers = 0;
    do {
        attacks.at[table.IndexOf(blockers)] = AttacksFromBlockers(rays, blockers);
        blockers = MagicHelper::NextBlockerBitboard(blockers, table.mask);
    } while (blockers != 0);
    return attacks;
}();

template <bool kOrtho, int... kSquares>
constexpr BySquare<AttackTable> Tables(std::integer_sequence<int, kSquares...>) {
    return {AttackTable{MagicHelper::CreateMovementMask(kSquares, kOrtho), MagicOf(kSquares, kOrtho),
                        ShiftOf(kSquares, kOrtho), kAttacks<kSquares, kOrtho>.at}...};
}

}  // namespace

constexpr BySquare<AttackTable> RookAttacks = Tables<true>(std::make_integer_sequence<int, kSquareCount>());
constexpr BySquare<AttackTable> BishopAttacks =
    Tables<false>(std::make_integer_sequence<int, kSquareCount>());

}  // namespace Chess::Core::Magic
