#pragma once

#include <optional>

#include "engine/core/object.h"
#include "minigames/common/camera_shake.h"
#include "minigames/common/match.h"

namespace FruitChopper {

class BotController;
class SpawnManager;

/// Runs a match of fruit slicing: the start count, the score and the end.
class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> instance;

    engine::Ref<minigames::Match> match;
    engine::Ref<SpawnManager> spawnManager;
    engine::Ref<BotController> botController;
    engine::Ref<minigames::CameraShake> cameraShake;
    engine::Ref<engine::Object> blade;
    /// Offers a retry and the menu, outside tournaments only.
    engine::Ref<engine::Object> GameOverMenu;
    int gameDurationInSec = 60;

    /// Fruit sliced.
    int count = 0;
    /// From the end of the start count to the end of the match.
    bool gameStart = false;

    void GameStart();
    /// Shows the change at `where`. A score of 0 or less falls no further.
    void IncrementScore(int scoreAmount, engine::Vec3 where);
    void IncrementFruitCount(int counts) { count += counts; }
    void LifeLoose() { match->LoseLife(); }
    /// `isBomb` sweeps the fruit away first, and submits a moment later.
    void GameOver(bool isBomb);
    static void RetryBtn();
    static void LoadMenuScene();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnPause(bool paused) override;

    engine::Routine CountDownAndStart();
    engine::Routine SweepFruitAway();
    void StopPlay();

    std::optional<double> pausedAt_;
};

}  // namespace FruitChopper
