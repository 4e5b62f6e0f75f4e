#pragma once

#include "chess/ai/threaded_chess_ai.h"

namespace ChessEngine::AI::Guy {

/// A threaded player that rates each move by the best it can follow it up with at the deepest level reached.
class GuyChessAI : public ThreadedChessAI {
public:
    explicit GuyChessAI(ChessColor team);
};

}  // namespace ChessEngine::AI::Guy
