#pragma once

#include "chess/bitboard/board.h"

namespace Chess::Core {

/// The positions of the game and of the search's current path, for finding repetitions.
/// Beyond its capacity it stores nothing, but keeps counting so that pops stay balanced.
class RepetitionTable {
public:
    void Init(const Board& board);
    /// `reset` says that no earlier position can come again.
    void Push(std::uint64_t hash, bool reset);
    void TryPop();
    /// Leaves out the last entry, which has the other side to move.
    bool Contains(std::uint64_t hash) const;

private:
    static constexpr int kCapacity = 256;

    std::array<std::uint64_t, kCapacity> hashes{};
    std::array<int, kCapacity + 1> startIndices{};
    int count = 0;
};

}  // namespace Chess::Core
