#pragma once

#include "chess/ai/threaded_chess_ai.h"

namespace ChessEngine::AI::Riddle {

/// A threaded player that adds up the scores along each line of its own moves, and distrusts gains
/// that come after the moved piece could have been taken.
class RiddleChessAI : public ThreadedChessAI {
public:
    explicit RiddleChessAI(ChessColor team);
};

}  // namespace ChessEngine::AI::Riddle
