#pragma once

#include "chess/game/names.h"

namespace ChessEngine::Game {

/// The menu of the scenes in which developers try the rules.
class MainMenuUIController : public Component {
public:
    std::string localPlayScene;
    std::string versusAIScene;

    void LocalPlay();
    void VersusAI();
    void QuitGame();
};

}  // namespace ChessEngine::Game
