#pragma once

#include <string>

#include "chess/ai/chess_ai_factory.h"

namespace ChessEngine::AI {

/// A computer player at a game, whose answers are written down instead of played.
struct Seat {
    Seat(std::string_view className, Instance& game, ChessColor team)
        : player(ChessAIFactory().Create(className, team)) {
        player->SetInstance(&game);
        player->BestMoveSubmitted.Listen(
            [this](TileIndex from, TileIndex to) { answer += from.GetTileID() + to.GetTileID(); });
    }

    /// Asks as the game layer does when the player is to use all its time.
    void Ask(int depth, float seconds) {
        answer.clear();
        player->RequestBestMove(depth, seconds);
        player->DelayBestMove(seconds);
    }

    std::unique_ptr<ChessAI> player;
    std::string answer;
};

}  // namespace ChessEngine::AI
