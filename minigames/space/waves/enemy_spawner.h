#pragma once

#include <array>
#include <vector>

#include "engine/core/template.h"

namespace SpaceShooter {

/// An endless stream of enemies that changes its kind, and quickens, phase by phase. Tournaments use waves
/// instead.
class EnemySpawner : public engine::Component {
public:
    /// One for each phase.
    std::vector<engine::Template> enemy;
    std::array<engine::Ref<engine::Object>, 5> enemySpawnPoints;
    /// The seconds that a phase lasts.
    float timerInitValue = 10;
    float phaseTimer = 0;
    int phase = 0;
    int phaseMax = 1;
    float spawnWaitTime = 0.7f;

private:
    void OnStart() override;
    void OnFrame() override;
    engine::Routine SpawnForever();

    bool counting_ = false;
};

}  // namespace SpaceShooter
