/*
 * Makes the game's scenes known to the engine, each as a name with the function that builds it.
 */
#include "minigames/fruit/register.h"

#include "engine/core/scene.h"
#include "minigames/fruit/scenes.h"

void fruit::Register() {
    // In the order of FruitChopper::SceneIndex.
    engine::Scene::Register("fruit", "FruitSplash", FruitChopper::BuildSplashScene);
    engine::Scene::Register("fruit", "FruitMenu", FruitChopper::BuildMenuScene);
    engine::Scene::Register("fruit", "FruitChopper", FruitChopper::BuildGameScene);
}
