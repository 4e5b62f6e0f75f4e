/*
 * Runs two loops side by side during a match: one throws fruit every `spawnRate` seconds, the
 * other gives a bomb a chance every `bombSpawnRate` seconds. They share `spawnRate`, which the
 * bomb loop lowers round by round, so without it the fruit would keep its starting pace. Both stop
 * by themselves once the game manager is gone or its `gameStart` is false.
 */
#include "minigames/fruit/spawn_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/body_2d.h"
#include "minigames/fruit/audio_manager.h"
#include "minigames/fruit/game_manager.h"

namespace FruitChopper {
namespace {

using engine::Random;

constexpr float kShortestFruitGap = 0.3f;
constexpr float kLongestFruitGap = 2;
/// What each chance of a bomb takes off the gap between fruits, in seconds.
constexpr float kSpeedUp = 0.009f;
constexpr float kBombChance = 0.3f;
constexpr float kMaxBombTorque = 20;

bool IsMatchRunning() {
    return GameManager::instance && GameManager::instance->gameStart;
}

}  // namespace

void SpawnManager::OnStart() {
    // A `diff` of 2 turns a gap of 1 second into 0.5.
    if (diff > 0) spawnRate /= diff;
}

// Started before `gameStart` is true, it ends at once without a throw.
engine::Routine SpawnManager::SpawnTargets() {
    while (IsMatchRunning()) {
        const engine::Template fruit = Random().Pick(fruits);
        co_await engine::Seconds(spawnRate);
        // The match may have ended during the wait.
        if (!IsMatchRunning()) break;
        const engine::Ref<engine::Object> place = Random().Pick(spawnPositions);
        engine::Instantiate(fruit, place->Position(), place->Rotation(), GetObject());
        AudioManager::instance->Play("fruit/throw", 0.5f);
    }
}

engine::Routine SpawnManager::SpawnBomb() {
    co_await engine::Seconds(Random().Range(2.5f, 4.0f));
    while (IsMatchRunning()) {
        if (bombSpawnRate > kShortestFruitGap)
            spawnRate = std::clamp(spawnRate - kSpeedUp, kShortestFruitGap, kLongestFruitGap);
        co_await engine::Seconds(bombSpawnRate);
        if (IsMatchRunning() && Random().Chance(kBombChance)) SpawnSingleBomb();
    }
}

void SpawnManager::SpawnSingleBomb() {
    // Bombs start at the manager's own height, not at one of `spawnPositions`.
    const engine::Vec3 place{Random().Range(-maxX, maxX), GetObject().Position().y, 0};
    engine::Instantiate(bomb, place)
        ->Get<engine::Body2D>()
        ->AddTorque(Random().Range(-kMaxBombTorque, kMaxBombTorque));
    AudioManager::instance->Play("fruit/fuse");
}

}  // namespace FruitChopper
