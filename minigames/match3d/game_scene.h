/*
 * Exposes the one call that creates the game's table, levels and match.
 */
#pragma once

namespace Match3D {

inline constexpr const char* kGameName = "Match3D";

void BuildGameScene();

}  // namespace Match3D
