#pragma once

#include "chess/rules/chess_types.h"
#include "chess/rules/delegates.h"

namespace ChessEngine::AI {

class ChessAI;

enum class MoveType { Normal, GameEnd_Opponent_NonCheckmate, GameEnd_Self_NonCheckmate, GameEnd_Checkmate };

/// What pieces and game endings are worth to one of the scoring players. The defaults are the medium
/// player's.
struct MoveEvaluation {
    /// By ChessPieceType.
    static constexpr float PIECE_VALUES[] = {0, 100, 500, 300, 320, 900, 0};

    float PIECE_VALUE_SCALAR_FRIENDLY = 1;
    float PIECE_VALUE_SCALAR_UNFRIENDLY = 1.3f;
    /// By MoveType.
    float MOVE_VALUES[4] = {0, 0, 1, 699};
    /// For captures planned after the moving piece could have been taken.
    float MOVE_FRIENDLY_CAPTURE_VALUE_POST_THREATENED = 0;
    /// For the loss of the piece that has just moved.
    float MOVE_UNFRIENDLY_CAPTURE_THIS_TURN = 1;
    float MOVE_UNFRIENDLY_CAPTURE_FUTURE_TURNS = 0;
    /// Otherwise only the landing square is looked at, where an en passant capture finds nothing.
    bool countsEnPassant = true;

    /// The player, the subject, whether it is the player's own, the depth, and the value, which a
    /// listener may change. Raised on the thread that scores.
    Delegates::SharedEvent<const ChessAI&, ChessPieceType, bool, int, float&> PieceEvaluated;
    Delegates::SharedEvent<const ChessAI&, MoveType, bool, int, float&> MoveEvaluated;

    /// What the capture of such a piece is worth: negative for the player's own.
    float GetPieceValue(const ChessAI& player, ChessPieceType type, bool isAIPiece, int moveDepth);
    float GetMoveValue(const ChessAI& player, MoveType type, bool isAIMove, int moveDepth);
};

namespace Custom::Utility {
inline MoveEvaluation CustomMoveEvaluation;
}

namespace Riddle::Utility {
inline MoveEvaluation RiddleMoveEvaluation;
}

namespace Guy::Utility {
inline constexpr float kCheckmateValue = 999999;
inline MoveEvaluation GuyMoveEvaluation{
    .PIECE_VALUE_SCALAR_UNFRIENDLY = 1, .MOVE_VALUES = {0, 0, 1, kCheckmateValue}, .countsEnPassant = false};
}  // namespace Guy::Utility

}  // namespace ChessEngine::AI
