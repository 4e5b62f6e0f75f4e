#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace KUVSDK {

/// Marks what is shown during a real-time contest only.
class KUVInGameUI : public engine::Component {};

/// The overlay of an asynchronous battle, with score and lives or clock, and the panel that ends it.
class KUVAsyncGameUI : public engine::Component {
public:
    engine::Ref<engine::Object> inGameUI;
    engine::Ref<engine::Button> inGameExitBtn;
    engine::Ref<engine::Label> playerScore;
    /// The game is played against a clock instead of with lives.
    bool asyncTimeBased = false;
    engine::Ref<engine::Object> asyncLivesContainer;
    engine::Refs<engine::Object> asyncLives;
    /// Has a label, which the game writes.
    engine::Ref<engine::Object> asyncTimer;

    engine::Ref<engine::Object> asyncPanel;
    engine::Ref<engine::Label> currentScore;
    engine::Ref<engine::Label> highScore;
    engine::Ref<engine::Button> restartBtn;
    engine::Ref<engine::Button> exitBtn;

    void OnScoreChanges(int score);
    /// Hides that many life icons, from the first.
    void OnLoseLife(int loseLivesCount);
    void ShowAsyncBattleResult(int score, const std::function<void()>& first,
                               const std::function<void()>& second);
    void UpdateHighScore(int score) { highScore->SetNumber(score); }

private:
    void OnStart() override;
};

}  // namespace KUVSDK
