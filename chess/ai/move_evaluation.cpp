/*
 * Turns a piece type or a game ending into a signed score from the player's side, which listeners
 * may adjust by reference before it is returned.
 */
#include "chess/ai/move_evaluation.h"

namespace ChessEngine::AI {

float MoveEvaluation::GetPieceValue(const ChessAI& player, ChessPieceType type, bool isAIPiece,
                                    int moveDepth) {
    float value = PIECE_VALUES[static_cast<int>(type)];
    value *= isAIPiece ? -PIECE_VALUE_SCALAR_FRIENDLY : PIECE_VALUE_SCALAR_UNFRIENDLY;
    PieceEvaluated.Raise(player, type, isAIPiece, moveDepth, value);
    return value;
}

float MoveEvaluation::GetMoveValue(const ChessAI& player, MoveType type, bool isAIMove, int moveDepth) {
    // Later endings weigh less: 699 stays 699 at depth 0 and becomes 233 at depth 2.
    float value = MOVE_VALUES[static_cast<int>(type)] / static_cast<float>(moveDepth + 1);
    if (!isAIMove) value = -value;
    MoveEvaluated.Raise(player, type, isAIMove, moveDepth, value);
    return value;
}

}  // namespace ChessEngine::AI
