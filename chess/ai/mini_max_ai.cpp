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
    const Instance& game = RequireGame("Custom");
    Snapshot position(game);
    position.Turn = Team;
    Instance scratch(position);

    const int depth = std::clamp(requestedDepth, 1, maxDepth);
    std::optional<MoveData> best;
    float bestValue = -kLimit;
    for (const MoveData& move : GetValidMoves(Team, game)) {
        const float value = MinimaxAlphaBeta(scratch, depth - 1, bestValue, kLimit, position, move);
        engine::Log::Info("[Minimax Iteration] :: {}", value);
        if (value > bestValue) {
            best = move;
            bestValue = value;
        }
    }
    if (!best) return;

    engine::Log::Info("Best MoveData From MiniMax :: Piece :: {} :: From :: {} -> To :: {}",
                      ToString(game.Table.OccupantOf(best->fromTileIndex)->GetChessPieceType()),
                      best->fromTileIndex.ToString(), best->toTileIndex.ToString());
    SubmitBestMove(*best);
}

float MiniMaxAI::MinimaxAlphaBeta(Instance& scratch, int depth, float alpha, float beta,
                                  const Snapshot& before, const MoveData& move) const {
    scratch.SetState(before);
    Play(scratch, move);
    // A move that ends the game does not pass the turn.
    if (scratch.turn == before.Turn) {
        if (scratch.IsGameOver({}) != GameOverReason::Won) return 0;
        const float sooner = kMateValue + static_cast<float>(depth);
        return scratch.turn == Team ? sooner : -sooner;
    }
    if (depth == 0) return EvaluateBoard(scratch);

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
