/*
 * Offers the game's name and the builder of its scene.
 */
#pragma once

namespace ColorsRoad {

inline constexpr const char* kGameName = "ColorsRoad";

void BuildGameScene();

}  // namespace ColorsRoad
