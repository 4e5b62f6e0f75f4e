#include "chess/bitboard/transposition_table.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

#include "chess/bitboard/score.h"

namespace Chess::Core {

namespace {

constexpr std::size_t kBytesPerMB = 1 << 20;
constexpr std::size_t kHugePageBytes = 2 * kBytesPerMB;
static_assert(sizeof(TranspositionTable::Entry) == 16);

/// The table counts a mate from the position itself, the search from its root.
int BringMateCloser(int score, int plies) {
    if (!IsMateScore(score)) return score;
    return score > 0 ? score + plies : score - plies;
}

}  // namespace

void TranspositionTable::Release::operator()(Entry* entries) const {
    std::free(entries);
}

TranspositionTable::TranspositionTable(const Board& position, int sizeMB) : board(position) {
    const std::size_t bytes = sizeMB * kBytesPerMB;
    assert(std::has_single_bit(bytes) && bytes >= kHugePageBytes);
    void* memory = std::aligned_alloc(kHugePageBytes, bytes);
    if (!memory) throw std::bad_alloc();
    // Only a hint: where the system has no large pages, the table simply uses small ones.
    madvise(memory, bytes, MADV_HUGEPAGE);
    storage.reset(static_cast<Entry*>(memory));
    entries = {storage.get(), bytes / sizeof(Entry)};
    Clear();
}

void TranspositionTable::Clear() {
    std::ranges::fill(entries, Entry{});
}

int TranspositionTable::LookupEvaluation(int depth, int plyFromRoot, int alpha, int beta) const {
    const Entry& entry = Slot();
    if (!enabled || entry.key != board.ZobristKey() || entry.depth < depth) return LookupFailed;
    const int value = BringMateCloser(entry.value, -plyFromRoot);
    const bool decides =
        entry.nodeType == Exact || (entry.nodeType == UpperBound ? value <= alpha : value >= beta);
    return decides ? value : LookupFailed;
}

void TranspositionTable::StoreEvaluation(int depth, int numPlySearched, int eval, NodeType evalType,
                                         Move move) {
    if (!enabled) return;
    entries[Index()] = {board.ZobristKey(), BringMateCloser(eval, numPlySearched), move,
                        static_cast<std::uint8_t>(depth), evalType};
}

}  // namespace Chess::Core
