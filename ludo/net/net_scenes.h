#pragma once

namespace qo::ludo::networking {

/// For a scene builder: adds the canvas with the version text, and the dialog for a start without internet.
/// Both outlive the scene.
void AddPersistentCanvases();

/// Builds the developer scene that tries the room service without a game.
void BuildConnectionTestScene();

}  // namespace qo::ludo::networking
