#pragma once

#include "chess/game/managers/chess_game_manager.h"
#include "engine/ui/image.h"

namespace ChessEngine::Game {

/// Shows for each colour whether a person or the computer plays it.
class PlayerIndicator : public Component {
public:
    Ref<engine::Image> whiteImage;
    Ref<engine::Image> blackImage;
    engine::Sprite humanSprite;
    engine::Sprite aiSprite;
    Ref<ChessGameManager> chessGameManager;

    void OnTurnStarted(ChessColor turn);
    void OnPreGameReset();

private:
    void OnCreate() override;
    void Show(Ref<engine::Image> image, ChessColor color) const;
};

}  // namespace ChessEngine::Game
