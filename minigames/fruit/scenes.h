#pragma once

namespace FruitChopper {

/// A tournament opens the game alone; the other two are for playing without a session.
enum SceneIndex { kSplashScene, kMenuScene, kGameScene };

void BuildSplashScene();
void BuildMenuScene();
void BuildGameScene();

}  // namespace FruitChopper
