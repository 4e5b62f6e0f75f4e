#pragma once

#include <memory>
#include <span>

#include "chess/bitboard/board.h"

namespace Chess::Core {

/// Remembers the results of searched positions. Every operation is about the board's current position.
class TranspositionTable {
public:
    static constexpr int LookupFailed = -1;
    enum NodeType : std::uint8_t { Exact, LowerBound, UpperBound };

    struct Entry {
        std::uint64_t key;
        int value;
        Move move;
        std::uint8_t depth;
        NodeType nodeType;
    };

    bool enabled = true;

    /// `sizeMB` must be a power of two.
    TranspositionTable(const Board& position, int sizeMB);

    void Clear();
    /// The stored value if it is deep enough and decides within these bounds, else LookupFailed.
    int LookupEvaluation(int depth, int plyFromRoot, int alpha, int beta) const;
    /// Kept for callers of the older interface: it never finds anything.
    bool TryLookupEvaluation(int /*depth*/, int /*plyFromRoot*/, int /*alpha*/, int /*beta*/,
                             int& eval) const {
        eval = 0;
        return false;
    }
    void StoreEvaluation(int depth, int numPlySearched, int eval, NodeType evalType, Move move);
    /// Whatever is in the position's slot, which may belong to another position.
    const Entry& Slot() const { return entries[Index()]; }
    Move TryGetStoredMove() const { return Slot().move; }
    /// Starts fetching the slot from memory, which takes longer than all else that a node does first.
    void Prefetch() const { __builtin_prefetch(&Slot()); }

private:
    /// Gives the table's pages back.
    struct Release {
        std::size_t bytes;
        void operator()(Entry* entries) const;
    };
    using Storage = std::unique_ptr<Entry[], Release>;

    static Storage MapPages(std::size_t bytes);

    std::size_t Index() const { return board.ZobristKey() & (entries.size() - 1); }

    const Board& board;
    /// Pages straight from the system, as large as it gives, since nearly every lookup lands on a page of
    /// its own. They come zeroed, when the search first touches them, so building the table costs nothing.
    Storage storage;
    std::span<Entry> entries;
};

}  // namespace Chess::Core
