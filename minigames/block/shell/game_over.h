/*
 * Declares the game-over window, whose buttons go through the shared press functions and so obey
 * the input lock.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "minigames/block/rules/game_mode.h"
#include "minigames/block/shell/dialogs.h"

namespace BlockBuilder {

/// The window that ends a game and submits its score.
class GameOver : public engine::Component {
public:
    engine::Ref<engine::Label> txtReason;
    engine::Ref<engine::Label> txtScore;
    engine::Ref<engine::Label> txtBestScore;
    engine::Ref<engine::Label> txtCoinReward;

    void ShowReason(GameOverReason reason);
    // Call it once for each game, since every call submits the score while a DemoGame exists.
    void SetLevelScore(int score);

    void OnHomeButtonPressed() { PressBack(); }
    void OnReplayButtonPressed() { PressRestart(); }
    void Rate() { PressRate(); }
};

}  // namespace BlockBuilder
