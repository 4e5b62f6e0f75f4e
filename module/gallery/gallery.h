#pragma once

namespace movra::gallery {

/// Registers "Gallery", a developer scene that shows every shared widget and what the engine can draw and
/// simulate: `./play ludo --set SceneName=Gallery`.
void Register();

}  // namespace movra::gallery
