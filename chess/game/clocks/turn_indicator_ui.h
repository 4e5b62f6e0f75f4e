#pragma once

#include <optional>

#include "chess/game/managers/chess_game_manager.h"
#include "engine/ui/label.h"

namespace ChessEngine::Game {

/// Shows whose turn it is for a moment at the start of each.
class TurnIndicatorUI : public Component {
public:
    Ref<engine::Label> turnText;
    Ref<Object> turnIndicatorObject;
    float turnIndicatorTimeout = 2;
    Ref<ChessGameManager> GameManager;
    /// In game seconds; nothing while the indicator is off.
    std::optional<double> TurnIndicatorDisableTime;

    void EnableTurnIndicator();
    void DisableTurnIndicator();
    void OnTurnStarted(ChessColor turn);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
};

}  // namespace ChessEngine::Game
