#pragma once

/// How the loop carries out what engine::Scene was asked.
namespace engine::scene_loader {

void LoadRequested();
/// Destroys every object and forgets every registered scene.
void Shutdown();

}  // namespace engine::scene_loader
