#pragma once

#include "chess/ai/chess_ai.h"
#include "engine/core/factory.h"

namespace ChessEngine::AI {

/// Every computer player by its class name: "ZiroreChessAI" (easy), "MediumChessAI", "ExpertChessAI" (hard),
/// "RiddleChessAI", "GuyChessAI" and "MiniMaxAI".
const engine::Factory<ChessAI, ChessColor>& ChessAIFactory();

}  // namespace ChessEngine::AI
