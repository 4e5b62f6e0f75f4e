#pragma once

#include "minigames/space/waves/level_manager.h"

namespace SpaceShooter {

/// Gives the level its easy, normal and hard waves.
void AddWaves(LevelManager& level);

}  // namespace SpaceShooter
