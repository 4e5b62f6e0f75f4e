/*
 * Scores each valid move from the current position, one move deep and within the call, and submits
 * the highest. If the request is open without a delay, it answers with a random move instead.
 */
#include "chess/ai/medium_chess_ai.h"

#include "chess/ai/move_scorer.h"
#include "engine/core/log.h"
#include "framework/text/string_color_extension.h"

namespace ChessEngineAndAI::CustomExpertAI {

using namespace ChessEngine;
using namespace StringColorExtension;

void MediumChessAI::OnBestMoveRequestUpdate() {
    // The flag is set by OnBestMoveDemanded and bars a random answer from here.
    if (m_IsThinking) return;
    engine::Log::Info("{}", ToRed("Move Data Found Null :( Going for Random Move)"));
    SubmitRandomMove(RequireGame("Custom"));
}

void MediumChessAI::OnBestMoveDemanded() {
    engine::Log::Info("{}", ToYellow("[Medium Chess AI] :: Best Move Requested"));
    const Instance& game = RequireGame("Custom");
    m_IsThinking = true;

    // Taken once, so that all moves are scored from the same position.
    const AI::Snapshot position(game);
    AI::MoveScorer scorer(*this, AI::Custom::Utility::CustomMoveEvaluation);
    std::optional<MoveData> best;
    float bestScore = 0;
    for (const MoveData& move : GetValidMoves(Team, game)) {
        engine::Log::Info("{}", ToLightGreen("[Custom Chess AI] :: Calculating Move Score"));
        const float score = scorer.CalculateMoveScore(position, move).score;
        // The first move is taken even if its score is negative. Ties keep the earlier one: of 2,
        // 5 and 5 the second wins, and as quiet moves are listed first, they win ties with
        // captures.
        if (!best || score > bestScore) {
            best = move;
            bestScore = score;
        }
    }
    if (best) SubmitBestMove(*best);
}

}  // namespace ChessEngineAndAI::CustomExpertAI
