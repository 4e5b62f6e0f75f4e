#pragma once

#include <atomic>
#include <functional>

#include "chess/bitboard/evaluation.h"
#include "chess/bitboard/move_ordering.h"
#include "chess/bitboard/repetition_table.h"
#include "chess/bitboard/score.h"
#include "chess/bitboard/transposition_table.h"

namespace Chess::Core {

/// Figures about the last search, for inspection.
struct SearchDiagnostics {
    int numCompletedIterations = 0;
    /// Every position that a move led to.
    std::uint64_t numNodes = 0;
    std::uint64_t numPositionsEvaluated = 0;
    std::uint64_t numCutOffs = 0;
    /// The raw value of `move`.
    int moveVal = 0;
    std::string move;
    int eval = 0;
    bool moveIsFromPartialSearch = false;
    // The quiescence search counts neither yet; they keep the record's shape for the tools that read it.
    int NumQChecks = 0;
    int numQMates = 0;
    /// The move came from the opening book, without a search.
    bool isBook = false;
    int maxExtentionReachedInSearch = 0;
};

/// Finds the best move by iterative deepening over an alpha-beta search. Only EndSearch may be called
/// while a search runs on another thread.
class Searcher {
public:
    static constexpr int transpositionTableSizeMB = 64;
    static constexpr int maxExtentions = 16;
    static constexpr int kDeepestIteration = 256;

    /// Gets the null move when the position has no legal one.
    std::function<void(Move)> OnSearchComplete;
    /// The last depth that was searched completely.
    int CurrentDepth = 0;
    SearchDiagnostics searchDiagnostics;
    std::string debugInfo;

    /// Searches on `position` itself, and leaves it as it was.
    explicit Searcher(Board& position);

    /// Forgets an earlier EndSearch. Call it where a search is asked for, not on the searching thread:
    /// there it could swallow a stop that came first.
    void AllowSearch() { searchCancelled = false; }
    /// Runs until EndSearch, a forced mate or `maxDepth`.
    void StartSearch(int maxDepth = kDeepestIteration);
    void EndSearch() { searchCancelled = true; }
    void ClearForNewPosition();

    Move BestMoveSoFar() const { return best.move; }
    int BestEvalSoFar() const { return best.eval; }
    std::pair<Move, int> GetSearchResult() const { return {best.move, best.eval}; }
    TranspositionTable& GetTranspositionTable() { return transpositionTable; }
    std::string AnnounceMate() const;

private:
    struct Result {
        Move move{};
        int eval = 0;
    };

    /// Where a position lies in the tree.
    struct Node {
        int plyRemaining = 0;
        int plyFromRoot = 0;
        int numExtensions = 0;
        /// It was reached by a capture or a pawn move.
        bool irreversible = false;
    };

    void RunIterativeDeepeningSearch(int maxDepth);
    int Search(Node node, int alpha, int beta);
    int SearchMoves(std::span<const Move> moves, Node node, int alpha, int beta);
    int SearchMove(Move move, bool isLate, Node node, int alpha, int beta);
    int QuiescenceSearch(int alpha, int beta);
    bool IsCancelled() const { return searchCancelled.load(std::memory_order_relaxed); }

    Board& board;
    TranspositionTable transpositionTable;
    RepetitionTable repetitionTable;
    MoveGenerator moveGenerator;
    MoveOrdering moveOrderer;
    Evaluation evaluation;

    Result best;
    Result bestThisIteration;
    bool hasSearchedAtLeastOneMove = false;
    std::atomic<bool> searchCancelled = false;
};

}  // namespace Chess::Core
