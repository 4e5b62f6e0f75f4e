#pragma once

#include "chess/ai/chess_ai.h"
#include "chess/ai/scratch_game.h"

namespace ChessEngine::AI::Expert {

/// A player that answers inside the request, by an alpha-beta search over a copy of the game.
class MiniMaxAI : public ChessAI {
public:
    /// A request's depth is held to 1..maxDepth plies.
    static constexpr int maxDepth = 5;

    using ChessAI::ChessAI;

    /// Higher is better for this player.
    float EvaluateBoard(const Instance& game) const;

private:
    void OnBestMoveRequested(int requestedDepth, float maxSeconds) override;
    void OnBestMoveDemanded() override {}

    /// The value of playing `move` from `before`, looking `depth` plies further.
    float MinimaxAlphaBeta(Instance& scratch, int depth, float alpha, float beta, const Snapshot& before,
                           const MoveData& move) const;
    float CalculateMaterialBalance(const Instance& game) const;
    float EvaluatePiecePositioning(const Instance& game) const;
    float EvaluateKingSafety(const Instance& game) const { return game.IsInCheck(Team) ? -1 : 0; }
};

}  // namespace ChessEngine::AI::Expert
