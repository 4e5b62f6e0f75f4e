#pragma once

#include "ludo/framework/screen_factory.h"

namespace qo::ludo::networking {

/// For the table's builder: puts the connection watchdog and its panels on `canvas`, and lists those that
/// are screens in `screens`.
void AddConnectionWatchdog(engine::Ref<engine::Object> canvas, engine::Ref<ScreenFactory> screens);

/// For a scene builder: adds the canvas with the version text, and the dialog for a start without internet.
/// Both outlive the scene.
void AddPersistentCanvases();

/// Builds the developer scene that tries the room service without a game.
void BuildConnectionTestScene();

}  // namespace qo::ludo::networking
