#pragma once

#include "minigames/space/ship/player_controller.h"

namespace SpaceShooter {

/// The player's ship with its cannons, shield and effects, at the bottom of the screen.
engine::Ref<PlayerController> AddShip();

}  // namespace SpaceShooter
