#pragma once

#include "chess/ai/chess_ai.h"

namespace ChessEngine::AI::Zirore {

/// The easy player: any capture it can make, else any move.
class ZiroreChessAI : public ChessAI {
public:
    using ChessAI::ChessAI;

private:
    void OnBestMoveRequestUpdate() override { OnBestMoveDemanded(); }
    void OnBestMoveDemanded() override { SubmitRandomMove(RequireGame("Zirore")); }
};

}  // namespace ChessEngine::AI::Zirore
