/*
 * Gives the helix scene's builder and the name RestartLevel loads.
 */
#pragma once

namespace HelixJump {

inline constexpr const char* kGameName = "HelixJump";

void BuildGameScene();

}  // namespace HelixJump
