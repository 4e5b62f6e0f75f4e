#pragma once

#include "engine/core/template.h"

namespace qo::ludo {

/// For a scene builder: adds what the menus and the table both need. `menus` may be empty.
void AddShell(engine::Template menus);

/// The game's scene. The host's configuration opens its menus.
void BuildLudoScene();
/// The title picture, for a host that wants one before the game.
void BuildSplashScene();
/// What follows the splash: the game's scene, opening its menus by itself.
void BuildMenuScene();

}  // namespace qo::ludo
