/*
 * Spawns enemies for ever in one routine, while the frame callback moves `phase` and
 * `spawnWaitTime`, which that routine reads again at each spawn.
 */
#include "minigames/space/waves/enemy_spawner.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace SpaceShooter {

namespace {

constexpr float kStartDelaySeconds = 3;
constexpr float kQuickeningSeconds = 0.2f;
constexpr float kQuickensAboveSeconds = 0.5f;

}  // namespace

void EnemySpawner::OnStart() {
    phaseTimer = timerInitValue;
    Run(SpawnForever());
}

engine::Routine EnemySpawner::SpawnForever() {
    co_await engine::Seconds(kStartDelaySeconds);
    counting_ = true;
    while (true) {
        engine::Instantiate(enemy.at(phase), engine::Random().Pick(enemySpawnPoints)->Position());
        co_await engine::Seconds(spawnWaitTime);
    }
}

void EnemySpawner::OnFrame() {
    if (!counting_) return;
    phaseTimer -= engine::Time::Delta();
    if (phaseTimer > 0) return;
    // `phaseMax` must not exceed the size of `enemy`, or `at` throws.
    if (++phase >= phaseMax) phase = 0;
    // From 0.7 the wait drops once, to about 0.5, and stays there.
    if (spawnWaitTime > kQuickensAboveSeconds) spawnWaitTime -= kQuickeningSeconds;
    phaseTimer = timerInitValue;
}

}  // namespace SpaceShooter
