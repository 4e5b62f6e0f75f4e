#include "chess/bitboard/transposition_table.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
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
    munmap(entries, bytes);
}

TranspositionTable::Storage TranspositionTable::MapPages(std::size_t bytes) {
    assert(std::has_single_bit(bytes) && bytes >= kHugePageBytes);
    // Mapped with room to spare, and trimmed, so that the table starts on a large page's edge.
    void* mapped =
        mmap(nullptr, bytes + kHugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    auto* const first = static_cast<std::byte*>(mapped);
    const std::size_t head = -reinterpret_cast<std::uintptr_t>(first) & (kHugePageBytes - 1);
    if (head > 0) munmap(first, head);
    munmap(first + head + bytes, kHugePageBytes - head);

    // Only a hint: where the system has no large pages, the table simply uses small ones.
    madvise(first + head, bytes, MADV_HUGEPAGE);
    return Storage(reinterpret_cast<Entry*>(first + head), Release{bytes});
}

TranspositionTable::TranspositionTable(const Board& position, int sizeMB)
    : board(position),
      storage(MapPages(sizeMB * kBytesPerMB)),
      entries(storage.get(), storage.get_deleter().bytes / sizeof(Entry)) {}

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
