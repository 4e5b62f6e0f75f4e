#pragma once

#include "engine/core/template.h"

namespace SpaceShooter {

/// The match: sky, ship, waves and the tournament around them.
void BuildGameScene();

/// The simulated opponent with its tuning, still to be initialised.
engine::Template BotTemplate();

}  // namespace SpaceShooter
