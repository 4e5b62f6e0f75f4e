/*
 * Scores the moves of a position and sorts them, highest score first. OrderMoves fills
 * `moveScores` in step with the move list, and Quicksort then exchanges entries of both together,
 * so that an index names the same move in each. Killers and history come from earlier calls of
 * RecordCutOff and last until they are cleared. GetScore reads what the last ordering left behind.
 */
#include "chess/bitboard/move_ordering.h"

#include <algorithm>

#include <fmt/core.h>

#include "chess/bitboard/evaluation.h"

namespace Chess::Core {

namespace {

using BitBoardUtility::ContainsSquare;

constexpr int kAttackedByPawnPenalty = 50;
constexpr int kAttackedPenalty = 25;
/// Keeps the sums of a very long search from overflowing.
constexpr int kHighestHistoryScore = 1'000'000'000;

// A capture counts as losing only if the taker is worth more than its prey and the square is
// defended. An even trade has gain 0 and so scores the full 8,000,000.
int CaptureScore(int movedType, int capturedType, bool defended) {
    const int gain = MoveOrdering::GetPieceValue(capturedType) - MoveOrdering::GetPieceValue(movedType);
    return gain + (gain < 0 && defended ? MoveOrdering::losingCaptureBias : MoveOrdering::winningCaptureBias);
}

int PlacementScore(int piece, Move move, Bitboard oppAttacks, Bitboard oppPawnAttacks) {
    const int target = move.TargetSquare();
    const int gain =
        PieceSquareTable::Read(piece, target) - PieceSquareTable::Read(piece, move.StartSquare());
    // Tested first, since the wider set of attacks may hold the pawns' too, and only one penalty
    // applies. A gain of 20 becomes -30 here, but -5 on a square that only other pieces attack.
    if (ContainsSquare(oppPawnAttacks, target)) return gain - kAttackedByPawnPenalty;
    return ContainsSquare(oppAttacks, target) ? gain - kAttackedPenalty : gain;
}

}  // namespace

// Takes a type without colour, 0 to 6; the code of a black piece would read past the end.
int MoveOrdering::GetPieceValue(int pieceType) {
    static constexpr std::array kValues{0,
                                        Evaluation::PawnValue,
                                        Evaluation::KnightValue,
                                        Evaluation::BishopValue,
                                        Evaluation::RookValue,
                                        Evaluation::QueenValue,
                                        0};
    return kValues[pieceType];
}

void MoveOrdering::OrderMoves(Move hashMove, const Board& board, std::span<Move> moves, Bitboard oppAttacks,
                              Bitboard oppPawnAttacks, bool inQSearch, int ply) {
    // The bound on `ply` keeps the index inside `killerMoves`; deeper plies go without killers.
    const Killers killers = !inQSearch && ply < maxKillerMovePly ? killerMoves[ply] : Killers{};
    const auto& history = History[board.MoveColourIndex()];

    const auto scoreOf = [&](Move move) {
        const int target = move.TargetSquare();
        const int piece = board.Square[move.StartSquare()];
        const int type = Piece::PieceType(piece);
        int score = regularBias;
        // En passant finds its target square empty, so it is scored as a quiet move.
        if (const int captured = Piece::PieceType(board.Square[target])) {
            score += CaptureScore(type, captured, ContainsSquare(oppAttacks | oppPawnAttacks, target));
        } else {
            if (move.MoveFlag() == Move::PromoteToQueenFlag) score += promoteBias;
            if (killers.Match(move)) score += killerBias;
            score += history[move.StartSquare()][target];
        }
        if (type != Piece::Pawn && type != Piece::King)
            score += PlacementScore(piece, move, oppAttacks, oppPawnAttacks);
        return score;
    };
    for (std::size_t i = 0; i < moves.size(); ++i)
        moveScores[i] = moves[i] == hashMove ? hashMoveScore : scoreOf(moves[i]);
    // An empty list gives a `high` of -1, and the sort ends at once.
    Quicksort(moves, 0, static_cast<int>(moves.size()) - 1);
}

// The board must be as it was before the move, so that the colour index and squares are those
// OrderMoves looks up.
void MoveOrdering::RecordCutOff(const Board& board, Move move, int plyRemaining, int plyFromRoot) {
    if (plyFromRoot < maxKillerMovePly) killerMoves[plyFromRoot].Add(move);
    int& score = History[board.MoveColourIndex()][move.StartSquare()][move.TargetSquare()];
    // Squaring favours cut-offs high in the tree: 6 remaining plies add 36, but 2 add only 4. The
    // cap leaves room in an int for the promotion and killer biases that OrderMoves adds.
    score = std::min(score + plyRemaining * plyRemaining, kHighestHistoryScore);
}

void MoveOrdering::Clear() {
    ClearHistory();
    ClearKillers();
}

void MoveOrdering::Sort(std::span<Move> moves, std::span<int> scores) {
    for (std::size_t next = 1; next < moves.size(); ++next) {
        for (std::size_t at = next; at > 0 && scores[at - 1] < scores[at]; --at) {
            std::swap(moves[at - 1], moves[at]);
            std::swap(scores[at - 1], scores[at]);
        }
    }
}

// Not std::sort: the order of equal scores decides between equal moves, and must be the same everywhere.
void MoveOrdering::Quicksort(std::span<Move> moves, int low, int high) {
    while (low < high) {
        const int pivot = Partition(moves, low, high);
        // The pivot is already in its final place, so neither part includes it. The loop takes the
        // right part without a second call.
        Quicksort(moves, low, pivot - 1);
        low = pivot + 1;
    }
}

// Takes the last score as the pivot and keeps the entries before `front` greater than it. Scores
// 5, 9, 7 become 9, 5, 7 in the loop and 9, 7, 5 after the last exchange, which returns 1.
int MoveOrdering::Partition(std::span<Move> moves, int low, int high) {
    const auto exchange = [&](int a, int b) {
        std::swap(moves[a], moves[b]);
        std::swap(moveScores[a], moveScores[b]);
    };
    const int pivotScore = moveScores[high];
    int front = low;
    for (int i = low; i < high; ++i) {
        // Exchanging an entry with itself is cheaper than a branch that cannot be predicted.
        const bool better = moveScores[i] > pivotScore;
        exchange(better ? front : i, i);
        front += better;
    }
    exchange(front, high);
    return front;
}

std::string MoveOrdering::GetScore(int index) const {
    using Kind = std::pair<int, std::string_view>;
    constexpr Kind kKinds[] = {{hashMoveScore, "Hash Move"},       {winningCaptureBias, "Good Capture"},
                               {losingCaptureBias, "Bad Capture"}, {promoteBias, "Promote"},
                               {killerBias, "Killer Move"},        {regularBias, "Regular"}};
    const int score = moveScores.at(index);
    // The kind is only a guess by distance: 5,100,000 lies 900,000 from Promote and 1,100,000 from
    // Killer Move, so it is called Promote.
    const Kind nearest =
        std::ranges::min(kKinds, {}, [score](const Kind& kind) { return std::abs(score - kind.first); });
    return fmt::format("{} ({})", score, nearest.second);
}

}  // namespace Chess::Core
