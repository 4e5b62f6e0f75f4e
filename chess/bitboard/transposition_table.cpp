#include "chess/bitboard/transposition_table.h"

#include <algorithm>
#include <cassert>

#include "chess/bitboard/score.h"

namespace Chess::Core {

namespace {

constexpr std::size_t kBytesPerMB = 1 << 20;
static_assert(sizeof(TranspositionTable::Entry) == 16);

/// The table counts a mate from the position itself, the search from its root.
int BringMateCloser(int score, int plies) {
    if (!IsMateScore(score)) return score;
    return score > 0 ? score + plies : score - plies;
}

}  // namespace

TranspositionTable::TranspositionTable(const Board& position, int sizeMB)
    : board(position), entries(sizeMB * kBytesPerMB / sizeof(Entry)) {
    assert(std::has_single_bit(entries.size()));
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
