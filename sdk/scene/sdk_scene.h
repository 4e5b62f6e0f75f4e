#pragma once

#include "sdk/scene/game_presentation.h"
#include "sdk/session/kuv_manager.h"

namespace KUVSDK {

/// The sort order of the canvas with the SDK's pages. A game keeps its own canvases below it.
inline constexpr int kPagesSortOrder = 100;

/// Adds the session manager, its states, the game-server link and both copies of the pages to the scene
/// that is being built.
engine::Ref<KUVManager> AddSdk(const GamePresentation& game);

/// Makes known the scene in which the module waits for its host, and the SDK's templates.
void RegisterSdk();
inline constexpr const char* kStartSceneName = "Start";

}  // namespace KUVSDK
