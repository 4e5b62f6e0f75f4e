/*
 * Swaps the player's look for the one at a colour's index in `balls`, and publishes that index,
 * against which BallSensor checks the balls it meets.
 */
#include "minigames/colorsroad/player/color_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "minigames/colorsroad/singletons.h"

namespace ColorsRoad {

void ColorManager::OnStart() {
    ChangeColor(engine::Random().Range(0, static_cast<int>(balls.size())));
}

void ColorManager::ChangeColor(int index) {
    meshParent->DestroyChildren();
    const auto look = engine::Instantiate(balls.at(index), meshParent);
    Singletons::instance->currentColorIndex = index;
    look->Get<engine::Animator>()->Trigger("ColorAnim");
}

}  // namespace ColorsRoad
