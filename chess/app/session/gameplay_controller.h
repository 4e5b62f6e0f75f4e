#pragma once

#include "chess/game/managers/ai_config.h"
#include "chess/game/names.h"

namespace ReDuzur {

/// Picks the computer player when a game against it starts, and sets that game up.
class GameplayController : public Component {
public:
    using AIConfig = ChessEngine::Game::AIConfig;

    Ref<Object> environment;
    AIConfig easyAIConfig;
    AIConfig mediumAIConfig;
    AIConfig hardAIConfig;
    /// The class and the settings that were chosen last.
    std::string chessAI;
    AIConfig aiConfig;

    void GameStart();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ChoosePlayer();
};

}  // namespace ReDuzur
