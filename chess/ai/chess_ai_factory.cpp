/*
 * Builds the one table that turns a class name into a computer player of a given colour.
 */
#include "chess/ai/chess_ai_factory.h"

#include "chess/ai/expert_chess_ai.h"
#include "chess/ai/guy_chess_ai.h"
#include "chess/ai/medium_chess_ai.h"
#include "chess/ai/mini_max_ai.h"
#include "chess/ai/riddle_chess_ai.h"
#include "chess/ai/zirore_chess_ai.h"

namespace ChessEngine::AI {

const engine::Factory<ChessAI, ChessColor>& ChessAIFactory() {
    // Filled on the first call, and only once even if threads race to it; later calls return the
    // same object. The strings are the lookup keys, so callers depend on their exact spelling.
    static const auto factory =
        engine::Factory<ChessAI, ChessColor>()
            .Register<Zirore::ZiroreChessAI>("ZiroreChessAI")
            .Register<ChessEngineAndAI::CustomExpertAI::MediumChessAI>("MediumChessAI")
            .Register<Expert::ExpertChessAI>("ExpertChessAI")
            .Register<Riddle::RiddleChessAI>("RiddleChessAI")
            .Register<Guy::GuyChessAI>("GuyChessAI")
            .Register<Expert::MiniMaxAI>("MiniMaxAI");
    return factory;
}

}  // namespace ChessEngine::AI
