/*
 * Picks a move by a fixed-depth tree search that runs to its end inside the request. Each
 * candidate goes through MinimaxAlphaBeta, which restores the shared scratch game, plays one move
 * and recurses over the replies until the game ends or the depth runs out. EvaluateBoard values
 * the leaves from this player's side, whoever is to move, so this player maximises and the other
 * minimises. The search only reads the live game.
 */
#include "chess/ai/mini_max_ai.h"

#include <algorithm>
#include <cstdlib>

#include "chess/ai/move_evaluation.h"
#include "engine/core/log.h"

namespace ChessEngine::AI::Expert {

namespace {

constexpr float kLimit = std::numeric_limits<float>::max();
/// More than all the material on a board.
constexpr float kMateValue = 100000;
constexpr TileIndex kCentre{4, 4};

}  // namespace

void MiniMaxAI::OnBestMoveRequested(int requestedDepth, float /*maxSeconds*/) {
    engine::Log::Info("Getting best move :) Please Wait");
    m_IsThinking = true;
    const Instance& game = RequireGame("Custom");
    validMoves = GetValidMoves();
    moveData.reset();
    pieceToMove = nullptr;
    Snapshot position(game);
    // Both the sign of a mate and the choice of maximising side are read from the turn, so the
    // root must be this player's.
    position.Turn = Team;
    Instance scratch(position);

    const int depth = std::clamp(requestedDepth, 1, maxDepth);
    float bestValue = -kLimit;
    for (const MoveData& move : validMoves) {
        // The best value so far is the lower bound, so a candidate that cannot beat it is cut
        // short. Its value then comes back no higher than the bound, and the strict comparison
        // keeps the earlier move.
        const float value = MinimaxAlphaBeta(scratch, depth - 1, bestValue, kLimit, position, move);
        engine::Log::Info("[Minimax Iteration] :: {}", value);
        if (value > bestValue) {
            moveData = move;
            pieceToMove = game.Table.PieceOn(move.fromTileIndex);
            bestValue = value;
        }
    }
    if (!moveData) return StopThinking();

    engine::Log::Info("Best MoveData From MiniMax :: Piece :: {} :: From :: {} -> To :: {}",
                      ToString(pieceToMove->GetChessPieceType()), moveData->fromTileIndex.ToString(),
                      moveData->toTileIndex.ToString());
    SubmitBestMove(*moveData);
}

void MiniMaxAI::SubmitBestMove(const MoveData& move) {
    StopThinking();
    ChessAI::SubmitBestMove(move);
}

void MiniMaxAI::SubmitBestMove() {
    StopThinking();
    if (moveData) return SubmitBestMove(*moveData);
    SubmitRandomMove(RequireGame("Custom"));
}

bool MiniMaxAI::IsTerminalNode(const Instance& game, const MoveData& move) {
    // A move that ends the game does not pass the turn, so the side to move is still the mover's.
    const ChessPiece* mover = game.Table.OccupantOf(move.toTileIndex);
    return mover && mover->Color == game.turn;
}

bool MiniMaxAI::IsKingExposed(const Instance& game) const {
    const auto king = GetKing(game, Team);
    return king && king->IsInCheck();
}

float MiniMaxAI::MinimaxAlphaBeta(Instance& scratch, int depth, float alpha, float beta,
                                  const Snapshot& before, const MoveData& move) const {
    UndoMove(scratch, before);
    Play(scratch, move);
    if (IsTerminalNode(scratch, move)) {
        if (scratch.IsGameOver({}) != GameOverReason::Won) return 0;
        // The unused depth makes a quicker mate score higher. In a request of 3 plies, mate by the
        // first move gives 100002 and mate by the third gives 100000.
        const float sooner = kMateValue + static_cast<float>(depth);
        return scratch.turn == Team ? sooner : -sooner;
    }
    if (depth == 0) return EvaluateBoard(scratch);

    // Taken before the recursion, since each reply's trial overwrites the scratch game.
    const Snapshot position(scratch);
    const bool maximising = position.Turn == Team;
    std::vector<MoveData> replies = GetValidMoves(position.Turn, scratch);
    // Captures come last in the list, and are the likeliest to cut the rest off.
    std::ranges::reverse(replies);

    float best = maximising ? -kLimit : kLimit;
    for (const MoveData& reply : replies) {
        const float value = MinimaxAlphaBeta(scratch, depth - 1, alpha, beta, position, reply);
        if (maximising) {
            best = std::max(best, value);
            alpha = std::max(alpha, value);
        } else {
            best = std::min(best, value);
            beta = std::min(beta, value);
        }
        // A minimising node entered with alpha 50 stops at a reply worth 30, because the
        // maximising side already has 50 elsewhere.
        if (alpha >= beta) break;
    }
    engine::Log::Info("[Minimax Iteration] :: {}[Best Value]:: {}", maximising ? "" : " ", best);
    return best;
}

float MiniMaxAI::EvaluateBoard(const Instance& game) const {
    return CalculateMaterialBalance(game) + EvaluateKingSafety(game) + EvaluatePiecePositioning(game);
}

float MiniMaxAI::CalculateMaterialBalance(const Instance& game) const {
    float balance = 0;
    for (const PiecePtr& piece : game.Table.Pieces()) {
        const float value = MoveEvaluation::PIECE_VALUES[static_cast<int>(piece->GetChessPieceType())];
        balance += piece->Color == Team ? value : -value;
    }
    return balance;
}

// A piece on the centre tile adds 1, one step away 0.5, two steps away 1/3. Sixteen pieces reach
// about 6.4 at most, below 20, the smallest gap between two material balances, so position only
// decides between equal material.
float MiniMaxAI::EvaluatePiecePositioning(const Instance& game) const {
    float sum = 0;
    for (const PiecePtr& piece : game.Table.Pieces()) {
        const TileIndex at = piece->GetTileIndex();
        const int distance = std::abs(at.x - kCentre.x) + std::abs(at.y - kCentre.y);
        if (piece->Color == Team) sum += 1.0f / static_cast<float>(distance + 1);
    }
    return sum;
}

}  // namespace ChessEngine::AI::Expert
