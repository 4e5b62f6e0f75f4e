/*
 * Keeps position hashes on a stack and stores, for each height, the first index still worth
 * comparing, so a pop restores the earlier start just by lowering the count.
 */
#include "chess/bitboard/repetition_table.h"

#include <algorithm>

namespace Chess::Core {

void RepetitionTable::Init(const Board& board) {
    const auto& history = board.RepetitionPositionHistory;
    count = std::min(static_cast<int>(history.size()), kCapacity);
    std::copy(history.end() - count, history.end(), hashes.begin());
    startIndices.fill(0);
}

void RepetitionTable::Push(std::uint64_t hash, bool reset) {
    if (count < kCapacity) {
        hashes[count] = hash;
        // A reset push at count 5 fills slot 5 and makes 5 the start for height 6.
        startIndices[count + 1] = reset ? count : startIndices[count];
    }
    ++count;
}

void RepetitionTable::TryPop() {
    count = std::max(0, count - 1);
}

bool RepetitionTable::Contains(std::uint64_t hash) const {
    const int end = std::min(count - 1, kCapacity);
    for (int i = startIndices[std::min(count, kCapacity)]; i < end; ++i) {
        if (hashes[i] == hash) return true;
    }
    return false;
}

}  // namespace Chess::Core
