#pragma once

#include <stop_token>

#include "chess/ai/chess_ai.h"
#include "chess/ai/move_evaluation.h"
#include "chess/ai/scratch_game.h"

namespace ChessEngine::AI {

/// Scores a player's candidates one ply deep: what it could take now, less what the opponent can take
/// afterwards, unless the move or a reply ends the game. It works on a game of its own, on any thread.
class MoveScorer {
public:
    struct Result {
        float score = 0;
        /// How the move itself ended the game, if it did.
        GameOverReason reason = GameOverReason::NotOver;
        Snapshot postMoveState;
    };

    /// Once `stop` is requested, scores are incomplete.
    MoveScorer(const ChessAI& player, MoveEvaluation& values, std::stop_token stop = {});

    Result CalculateMoveScore(const Snapshot& before, const MoveData& move, int moveDepth = 0);
    /// The player's candidates in that position, whoever's turn it is.
    std::vector<MoveData> MovesIn(const Snapshot& position);

private:
    const ChessPiece* VictimOf(const MoveData& capture) const;
    float Gains(int moveDepth);
    float Losses(const std::vector<MoveData>& captures, const ChessPiece* mover, int moveDepth);
    GameOverReason FirstEndingAmong(const std::vector<MoveData>& replies, const Snapshot& position);

    const ChessAI& player_;
    MoveEvaluation& values_;
    std::stop_token stop_;
    Instance scratch_{Snapshot{}};
    /// The depth at which a moved piece was first found to be hanging.
    std::optional<int> moverThreatDepth_;
};

}  // namespace ChessEngine::AI
