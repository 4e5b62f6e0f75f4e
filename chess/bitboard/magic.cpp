#include "chess/bitboard/magic.h"

#include "chess/bitboard/magic_helper.h"
#include "chess/bitboard/precomputed_magics.h"

namespace Chess::Core::Magic {

namespace {

BySquare<AttackTable> BuildTables(const BySquare<std::uint64_t>& magics, bool ortho) {
    BySquare<AttackTable> tables;
    for (int square = 0; square < kSquareCount; ++square) {
        AttackTable& table = tables[square];
        table.mask = MagicHelper::CreateMovementMask(square, ortho);
        table.magic = magics[square];
        table.shift = 64 - std::popcount(table.mask);
        table.attacks.resize(std::size_t{1} << std::popcount(table.mask));
        for (const Bitboard blockers : MagicHelper::CreateAllBlockerBitboards(table.mask)) {
            table.attacks[table.IndexOf(blockers)] =
                MagicHelper::LegalMoveBitboardFromBlockers(square, blockers, ortho);
        }
    }
    return tables;
}

}  // namespace

const BySquare<AttackTable> RookAttacks = BuildTables(PrecomputedMagics::RookMagics, true);
const BySquare<AttackTable> BishopAttacks = BuildTables(PrecomputedMagics::BishopMagics, false);

}  // namespace Chess::Core::Magic
