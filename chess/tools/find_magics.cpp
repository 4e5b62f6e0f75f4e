// Finds the multipliers of the magic attack tables by a seeded search:
//   chess-magics > chess/bitboard/precomputed_magics.h

#include <random>

#include <fmt/core.h>

#include "chess/bitboard/magic_helper.h"

namespace {

using namespace Chess::Core;

// A fixed seed makes each run try the same numbers, so the printed tables can be reproduced.
constexpr std::uint64_t kSeed = 20260;
constexpr int kNumbersPerLine = 4;

std::uint64_t FindMagic(int square, bool ortho, std::mt19937_64& random) {
    const Bitboard mask = MagicHelper::CreateMovementMask(square, ortho);
    // Keeps just the top bits of the product as the index. A mask of 12 bits gives a shift of 52
    // and indexes from 0 to 4095. The mask must not be empty, since a shift by 64 is undefined.
    const int shift = 64 - std::popcount(mask);
    const std::vector<Bitboard> patterns = MagicHelper::CreateAllBlockerBitboards(mask);
    std::vector<Bitboard> attacks;
    for (const Bitboard pattern : patterns)
        attacks.push_back(MagicHelper::LegalMoveBitboardFromBlockers(square, pattern, ortho));

    const auto works = [&](std::uint64_t magic) {
        // A slider always attacks something, so 0 marks a free slot.
        std::vector<Bitboard> table(patterns.size());
        for (std::size_t i = 0; i < patterns.size(); ++i) {
            Bitboard& slot = table[patterns[i] * magic >> shift];
            // Two patterns may share a slot if they lead to the same attacks; a clash of different
            // attacks rules the number out.
            if (slot != 0 && slot != attacks[i]) return false;
            slot = attacks[i];
        }
        return true;
    };
    // There is no limit on the attempts: the search ends when a number works.
    while (true) {
        // Numbers with few bits set work far more often.
        const std::uint64_t magic = random() & random() & random();
        if (works(magic)) return magic;
    }
}

void PrintMagics(const char* name, bool ortho, std::mt19937_64& random) {
    fmt::print("inline constexpr std::array<std::uint64_t, 64> {}{{", name);
    for (int square = 0; square < kSquareCount; ++square) {
        // Starts a new line before squares 0, 4, 8 and so on.
        fmt::print("{}0x{:016X},", square % kNumbersPerLine == 0 ? "\n    " : " ",
                   FindMagic(square, ortho, random));
    }
    fmt::print("\n}};\n");
}

}  // namespace

int main() {
    std::mt19937_64 random(kSeed);
    fmt::print(
        "#pragma once\n\n#include <array>\n#include <cstdint>\n\n"
        "/// Multipliers that spread a square's blocker patterns over its table, found by chess-magics.\n"
        "namespace Chess::Core::PrecomputedMagics {{\n\n// clang-format off\n");
    // Both tables draw from one generator, so swapping these two calls would change the numbers in
    // both.
    PrintMagics("RookMagics", true, random);
    PrintMagics("BishopMagics", false, random);
    fmt::print("// clang-format on\n\n}}  // namespace Chess::Core::PrecomputedMagics\n");
}
