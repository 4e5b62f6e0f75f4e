/*
 * Repeats an alpha-beta search one ply deeper at a time, using each iteration's best move to order
 * the root of the next. Search settles a node by draw, mate bounds or the transposition table, or
 * else passes its moves to SearchMoves, which recurses through SearchMove; at depth zero the
 * quiescence search takes over. Scores are from the view of the side to move, so each level
 * negates its child's score and swaps the bounds. One board is shared throughout, so a cancelled
 * search still unwinds through each UnmakeMove.
 */
#include "chess/bitboard/searcher.h"

#include <algorithm>

#include <fmt/core.h>

#include "chess/bitboard/move_utility.h"

namespace Chess::Core {

namespace {

using MoveUtility::GetMoveNameUCI;

constexpr int kDrawScore = 0;
constexpr int kFiftyMovesInPlies = 100;
/// Quiet moves this far down the list, with this much depth left, are first searched a ply shallower.
constexpr std::size_t kFirstLateMove = 3;
constexpr int kLeastDepthToReduce = 3;

// Needs no colour if the pawn has just moved: it cannot land on its own starting rank, so index 1
// means a black pawn and 6 a white one.
bool IsOneStepFromPromotion(int square) {
    return BoardHelper::RankIndex(square) == 1 || BoardHelper::RankIndex(square) == 6;
}

}  // namespace

Searcher::Searcher(Board& position)
    : board(position), transpositionTable(position, transpositionTableSizeMB) {
    moveGenerator.promotionsToGenerate = MoveGenerator::PromotionMode::QueenAndKnight;
    Search({.plyRemaining = 1}, negativeInfinity, positiveInfinity);
}

void Searcher::StartSearch(int maxDepth) {
    best = {};
    CurrentDepth = 0;
    searchDiagnostics = {};
    debugInfo = "Starting search with FEN " + board.CurrentFEN();
    moveOrderer.ClearHistory();
    repetitionTable.Init(board);

    RunIterativeDeepeningSearch(maxDepth);

    // Stopped before the first result, or the table answered for another position with the same key.
    const std::vector<Move> legalMoves = moveGenerator.GenerateMoves(board);
    if (std::ranges::count(legalMoves, best.move) == 0)
        best.move = legalMoves.empty() ? Move::NullMove() : legalMoves[0];

    searchDiagnostics.numCompletedIterations = CurrentDepth;
    searchDiagnostics.moveVal = best.move.Value();
    searchDiagnostics.move = GetMoveNameUCI(best.move);
    searchDiagnostics.eval = best.eval;
    if (OnSearchComplete) OnSearchComplete(best.move);
}

void Searcher::RunIterativeDeepeningSearch(int maxDepth) {
    for (int depth = 1; depth <= maxDepth; ++depth) {
        hasSearchedAtLeastOneMove = false;
        bestThisIteration = {};
        debugInfo += fmt::format("\nStarting Iteration: {}", depth);
        Search({.plyRemaining = depth}, negativeInfinity, positiveInfinity);

        if (IsCancelled()) {
            // One finished root move is enough, because SearchMoves returns on cancellation before
            // it records a score from an abandoned subtree.
            if (hasSearchedAtLeastOneMove) {
                best = bestThisIteration;
                searchDiagnostics.moveIsFromPartialSearch = true;
                debugInfo += fmt::format("\nUsing partial search result: {} Eval: {}",
                                         GetMoveNameUCI(best.move), best.eval);
            }
            debugInfo += "\nSearch aborted";
            return;
        }

        CurrentDepth = depth;
        best = bestThisIteration;
        debugInfo += fmt::format("\nIteration result: {} Eval: {}", GetMoveNameUCI(best.move), best.eval);
        if (!IsMateScore(best.eval)) continue;
        debugInfo += fmt::format(" Mate in ply: {}", NumPlyToMateFromScore(best.eval));
        // A score of 99997 is a mate in 3 plies, so deepening ends once depth 3 is done. An
        // extended line can show a longer mate earlier; then the loop goes on, since a shorter one
        // may exist.
        if (NumPlyToMateFromScore(best.eval) <= depth) {
            debugInfo += "\nExitting search due to mate found within search depth";
            return;
        }
    }
}

int Searcher::Search(Node node, int alpha, int beta) {
    // This zero is no score: SearchMoves and the deepening loop test the flag again before they
    // use a result.
    if (IsCancelled()) return 0;
    const bool isRoot = node.plyFromRoot == 0;
    if (!isRoot) {
        // Tested before the table, whose key holds neither the path nor the move counter. A single
        // earlier occurrence counts as a draw. The root is exempt because it has to yield a move.
        if (board.FiftyMoveCounter() >= kFiftyMovesInPlies || repetitionTable.Contains(board.ZobristKey()))
            return kDrawScore;
        // Nothing from here can beat a mate that was found nearer the root.
        alpha = std::max(alpha, -immediateMateScore + node.plyFromRoot);
        // At ply 4 beta is at most 99996, so an alpha of 99997, from a mate at ply 3, closes the
        // window.
        beta = std::min(beta, immediateMateScore - node.plyFromRoot);
        if (alpha >= beta) return alpha;
    }

    const int stored = transpositionTable.LookupEvaluation(node.plyRemaining, node.plyFromRoot, alpha, beta);
    if (stored != TranspositionTable::LookupFailed) {
        // A hit skips the move loop, so the root takes its move from the slot. The raw value fits,
        // since at ply 0 mate scores need no adjustment.
        if (isRoot)
            bestThisIteration = {transpositionTable.TryGetStoredMove(), transpositionTable.Slot().value};
        return stored;
    }
    if (node.plyRemaining == 0) return QuiescenceSearch(alpha, beta);

    MoveBuffer buffer;
    const std::span<Move> moves = moveGenerator.GenerateMoves(board, buffer);
    // Being mated scores worse the nearer it is to the root: -99997 at ply 3, -99995 at ply 5.
    if (moves.empty()) return moveGenerator.InCheck() ? node.plyFromRoot - immediateMateScore : kDrawScore;
    moveOrderer.OrderMoves(isRoot ? best.move : transpositionTable.TryGetStoredMove(), board, moves,
                           moveGenerator.opponentAttackMap, moveGenerator.opponentPawnAttackMap, false,
                           node.plyFromRoot);

    if (!isRoot) repetitionTable.Push(board.ZobristKey(), node.irreversible);
    const int eval = SearchMoves(moves, node, alpha, beta);
    if (!isRoot) repetitionTable.TryPop();
    return eval;
}

int Searcher::SearchMoves(std::span<const Move> moves, Node node, int alpha, int beta) {
    auto bound = TranspositionTable::UpperBound;
    Move bestMoveHere = Move::NullMove();
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const Move move = moves[i];
        const int eval = SearchMove(move, i >= kFirstLateMove, node, alpha, beta);
        if (IsCancelled()) return 0;

        // The opponent would avoid this position, so the remaining moves are skipped. The true
        // score may be higher still, hence the lower bound.
        if (eval >= beta) {
            transpositionTable.StoreEvaluation(node.plyRemaining, node.plyFromRoot, beta,
                                               TranspositionTable::LowerBound, move);
            if (board.Square[move.TargetSquare()] == Piece::None) {
                moveOrderer.RecordCutOff(board, move, node.plyRemaining, node.plyFromRoot);
            }
            ++searchDiagnostics.numCutOffs;
            return beta;
        }
        if (eval <= alpha) continue;
        bound = TranspositionTable::Exact;
        bestMoveHere = move;
        alpha = eval;
        if (node.plyFromRoot == 0) {
            bestThisIteration = {move, eval};
            hasSearchedAtLeastOneMove = true;
        }
    }
    transpositionTable.StoreEvaluation(node.plyRemaining, node.plyFromRoot, alpha, bound, bestMoveHere);
    return alpha;
}

int Searcher::SearchMove(Move move, bool isLate, Node node, int alpha, int beta) {
    // Read before the move is made, while the victim still stands there. En passant lands on an
    // empty square and counts as quiet, yet as a pawn move it still marks the child irreversible.
    const bool isCapture = board.Square[move.TargetSquare()] != Piece::None;
    board.MakeMove(move, true);
    // Has to follow MakeMove, because the slot is chosen by the board's current key.
    transpositionTable.Prefetch();
    ++searchDiagnostics.numNodes;

    const bool isPawn = Piece::PieceType(board.Square[move.TargetSquare()]) == Piece::Pawn;
    const bool extend = node.numExtensions < maxExtentions &&
                        (board.IsInCheck() || (isPawn && IsOneStepFromPromotion(move.TargetSquare())));
    // The flag adds as a number: with 4 plies left, an extended child gets 4 and any other gets 3.
    // The cap on extensions keeps a run of checks from holding the depth up forever.
    const Node child{node.plyRemaining - 1 + extend, node.plyFromRoot + 1, node.numExtensions + extend,
                     isCapture || isPawn};
    searchDiagnostics.maxExtentionReachedInSearch =
        std::max(searchDiagnostics.maxExtentionReachedInSearch, child.numExtensions);

    // The shallower search has a window one point wide, which only asks whether the move beats
    // alpha: for alpha 30 the child gets -31 to -30. If it does, the move is searched again at
    // full depth with the full window.
    const bool reduce = isLate && !extend && !isCapture && node.plyRemaining >= kLeastDepthToReduce;
    int eval = 0;
    if (reduce) {
        Node shallower = child;
        --shallower.plyRemaining;
        eval = -Search(shallower, -alpha - 1, -alpha);
    }
    if (!reduce || eval > alpha) eval = -Search(child, -beta, -alpha);

    board.UnmakeMove(move, true);
    return eval;
}

int Searcher::QuiescenceSearch(int alpha, int beta) {
    if (IsCancelled()) return 0;
    ++searchDiagnostics.numPositionsEvaluated;
    // The side to move need not capture, so the position is worth at least what it is worth now.
    alpha = std::max(alpha, evaluation.Evaluate(board));

    // Having no captures is not taken for mate or stalemate; alpha then stays as the evaluation
    // left it.
    if (alpha < beta) {
        MoveBuffer buffer;
        const std::span<Move> captures = moveGenerator.GenerateMoves(board, buffer, true);
        moveOrderer.OrderMoves(Move::NullMove(), board, captures, moveGenerator.opponentAttackMap,
                               moveGenerator.opponentPawnAttackMap, true, 0);
        for (const Move capture : captures) {
            board.MakeMove(capture, true);
            ++searchDiagnostics.numNodes;
            alpha = std::max(alpha, -QuiescenceSearch(-beta, -alpha));
            board.UnmakeMove(capture, true);
            if (alpha >= beta) break;
        }
    }
    if (alpha < beta) return alpha;
    ++searchDiagnostics.numCutOffs;
    return beta;
}

void Searcher::ClearForNewPosition() {
    transpositionTable.Clear();
    moveOrderer.ClearKillers();
}

std::string Searcher::AnnounceMate() const {
    if (!IsMateScore(best.eval)) return "No mate found";
    const int moves = (NumPlyToMateFromScore(best.eval) + 1) / 2;
    // The score is from the side to move's view, so the board must still show the searched
    // position. With Black to move and a negative score both sides are false, and White mates.
    const bool whiteMates = (best.eval > 0) == board.IsWhiteToMove;
    return fmt::format("{} can mate in {} move{}", whiteMates ? "White" : "Black", moves,
                       moves == 1 ? "" : "s");
}

}  // namespace Chess::Core
