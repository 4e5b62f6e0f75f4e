#pragma once

#include <vector>

#include "engine/core/template.h"

namespace FruitChopper {

/// Throws fruit ever faster, and now and then a bomb, for as long as the match runs.
class SpawnManager : public engine::Component {
public:
    static inline engine::Ref<SpawnManager> instance;

    std::vector<engine::Template> fruits;
    engine::Refs<engine::Object> spawnPositions;
    engine::Template bomb;
    /// Seconds between two fruits.
    float spawnRate = 1;
    /// Divides `spawnRate` at the start; ignored unless above 0.
    float diff = 1;
    /// How far to either side a bomb may start.
    float maxX = 6;
    /// Seconds between two chances of a bomb.
    float bombSpawnRate = 2;

    engine::Routine SpawnTargets();
    engine::Routine SpawnBomb();
    void SpawnSingleBomb();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
};

}  // namespace FruitChopper
