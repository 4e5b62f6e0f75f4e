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
    using ChessAI::GetValidMoves;

    /// True while a request is being answered.
    bool IsThinking() const { return m_IsThinking; }
    void StopThinking() { m_IsThinking = false; }

    /// Higher is better for this player.
    float EvaluateBoard(const Instance& game) const;
    /// This player's quiet moves, then its captures.
    std::vector<MoveData> GetValidMoves() const { return GetValidMoves(Team, RequireGame("Custom")); }
    /// Whether some move of the other side ends on this player's king.
    bool IsKingExposed(const Instance& game) const;

    static void UndoMove(Instance& game, const Snapshot& before) { game.SetState(before); }
    static std::shared_ptr<King> GetKing(const Instance& game, ChessColor color) {
        return game.Table.GetKing(color);
    }
    /// Whether the game is over once `move` has been played on it.
    static bool IsTerminalNode(const Instance& game, const MoveData& move);

private:
    void OnBestMoveRequested(int requestedDepth, float maxSeconds) override;
    void OnBestMoveDemanded() override {}

    void SubmitBestMove(const MoveData& move);
    /// The chosen answer, else any capture, else any move.
    void SubmitBestMove();

    /// The value of playing `move` from `before`, looking `depth` plies further.
    float MinimaxAlphaBeta(Instance& scratch, int depth, float alpha, float beta, const Snapshot& before,
                           const MoveData& move) const;
    float CalculateMaterialBalance(const Instance& game) const;
    float EvaluatePiecePositioning(const Instance& game) const;
    float EvaluateKingSafety(const Instance& game) const { return IsKingExposed(game) ? -1 : 0; }

    bool m_IsThinking = false;
    /// The candidates of the current request.
    std::vector<MoveData> validMoves;
    /// The chosen answer and its piece.
    std::optional<MoveData> moveData;
    PiecePtr pieceToMove;
};

}  // namespace ChessEngine::AI::Expert
