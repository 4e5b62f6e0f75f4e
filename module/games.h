#pragma once

namespace movra {

/// The scene that bears the bridge, in which the module waits for its configuration.

/// Registers the scenes, routes and bots of everything in this build. Called for every new module.
void RegisterEverything();

}  // namespace movra
