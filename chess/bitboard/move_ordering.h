#pragma once

#include <span>
#include <utility>

#include "chess/bitboard/move_generator.h"

namespace Chess::Core {

/// The two quiet moves that last refuted something at one ply.
struct Killers {
    Move moveA{};
    Move moveB{};

    void Add(Move move) {
        if (move != moveA) moveB = std::exchange(moveA, move);
    }
    bool Match(Move move) const { return move == moveA || move == moveB; }
};

/// Sorts moves so that the likeliest best come first, which lets the search prune the rest.
class MoveOrdering {
public:
    static constexpr int maxKillerMovePly = 32;
    static constexpr int hashMoveScore = 100'000'000;
    static constexpr int winningCaptureBias = 8'000'000;
    static constexpr int promoteBias = 6'000'000;
    static constexpr int killerBias = 4'000'000;
    static constexpr int losingCaptureBias = 2'000'000;
    static constexpr int regularBias = 0;

    std::array<Killers, maxKillerMovePly> killerMoves{};
    /// By colour index, start and target.
    std::array<BySquare<BySquare<int>>, 2> History{};

    void OrderMoves(Move hashMove, const Board& board, std::span<Move> moves, Bitboard oppAttacks,
                    Bitboard oppPawnAttacks, bool inQSearch, int ply);
    /// Learns from a quiet move that refuted the opponent's.
    void RecordCutOff(const Board& board, Move move, int plyRemaining, int plyFromRoot);

    void ClearHistory() { History = {}; }
    void ClearKillers() { killerMoves = {}; }
    void Clear();

    /// The score at that place of the last ordering, and the kind of move it suggests.
    std::string GetScore(int index) const;
    static int GetPieceValue(int pieceType);
    /// Puts moves and their scores in descending order by exchanging neighbours: slow, but it keeps ties.
    static void Sort(std::span<Move> moves, std::span<int> scores);

private:
    void Quicksort(std::span<Move> moves, int low, int high);
    int Partition(std::span<Move> moves, int low, int high);

    std::array<int, std::tuple_size_v<MoveBuffer>> moveScores{};
};

}  // namespace Chess::Core
