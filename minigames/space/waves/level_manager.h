#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object_pool.h"
#include "minigames/space/session/score_manager.h"
#include "minigames/space/session/timer.h"
#include "minigames/space/ship/player_controller.h"
#include "minigames/space/waves/wave.h"

namespace SpaceShooter {

/// Runs a match: sends in wave after wave, has the enemies attack, and pays for their destruction.
class LevelManager : public engine::Component {
public:
    static constexpr int kHardest = 3;
    static inline engine::Ref<LevelManager> instance;

    engine::Ref<minigames::Match> match;
    engine::Ref<ScoreManager> scoreManager;
    engine::Ref<Timer> timer;
    engine::Ref<PlayerController> player;
    engine::Ref<engine::Label> healthTxt;
    engine::Template bot;
    engine::Template powerUp;
    engine::Template healthBar;

    /// The enemies' bullets.
    engine::ObjectPool bulletPool;
    engine::ObjectPool explosionPool;
    engine::ObjectPool hitEffectPool;
    /// One for each kind of enemy.
    std::vector<engine::ObjectPool> enemiesPool;

    std::vector<Wave> easyWaves;
    std::vector<Wave> normalWaves;
    std::vector<Wave> hardWaves;
    /// The share of easy waves at difficulty 1, and of normal ones at difficulty 2.
    int EasyPercentage = 80;
    int NormalPercentage = 80;

    // By difficulty, from 1.
    std::array<float, kHardest> scoreMultipliers{};
    /// Seconds between attacks.
    std::array<float, kHardest> fireRate{};
    /// The most enemies that act in one attack.
    std::array<int, kHardest> noAgrro{};

    int difficulty = 1;
    float gameLength = 40;
    int powerUpScore = 100;
    /// Dives end at this height, at most `boundx` from the middle.
    float minY = -4;
    float boundx = 2.5f;
    /// Where a pooled enemy appears before its path takes it.
    engine::Vec3 spawnPos{30, 30, 0};
    engine::Vec2 startGridPos{-2, 3.75f};

    /// The enemies of the live waves, destroyed ones included.
    engine::Refs<engine::Object> currentEnemies;
    int enemiesNumber = 0;
    /// How many of them have been destroyed.
    int enemiesCounter = 0;
    /// Kills since the last power-up.
    int gaurnteePowerUp = 0;

    /// From "difficulty,bot level".
    void StartGame(const std::string& message);
    void StartGame(int difficultyLevel, int botlevel);
    /// Below the hardest difficulty, the waves that a draw of 0..100 picks from.
    const std::vector<Wave>& WavesFor(int draw) const;
    void SelectWave();
    /// With `stopAfter` the enemies settle into the formation.
    engine::Routine SpawnWavesRoutine(Wave selectedWave, int waveOrder, bool stopAfter);
    void Attack();
    static engine::Routine MeleeAttackRoutine(engine::Ref<engine::Object> enemy, engine::Vec3 startPos,
                                              engine::Vec3 endPos);
    void OnEnemyDestroyed(engine::Vec3 pos, int value);
    void PowerUpCollected() { scoreManager->IncreaseScore(powerUpScore); }
    void GameFinished() { match->End(); }
    /// Gives the match up with a score of 0.
    engine::Routine EndGameLostCondition();
    static void PauseGame();
    static void UnpauseGame();

private:
    void OnCreate() override { instance = this; }
    void OnFrame() override;

    engine::Routine StartWaves();
    /// Empty when the pool has none.
    engine::Ref<engine::Object> Launch(int kind, int waveOrder);
    void SelectWaveIfCleared();
    void ShootOrDive(engine::Object& enemy);

    std::array<std::shared_ptr<const engine::Spline>, 2> paths;
    double nextFire = 0;
};

}  // namespace SpaceShooter
