#pragma once

#include "minigames/colorsroad/road/path_system.h"
#include "minigames/colorsroad/scene/props.h"

namespace ColorsRoad {

/// The ring of segments, with their balls, gates and scenery.
engine::Ref<PathSystem> AddRoad(const Props& props);

}  // namespace ColorsRoad
