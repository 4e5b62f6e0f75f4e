#pragma once

#include "sdk/scene/game_presentation.h"

namespace SoccerStrike {

/// The game's title, emblem, tutorial and bot tuning.
KUVSDK::GamePresentation Presentation();

}  // namespace SoccerStrike
