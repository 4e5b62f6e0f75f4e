/*
 * Fills slots with balls and gates with their look, first clearing what they hold, so that a
 * repeated call leaves no duplicates.
 */
#include "minigames/colorsroad/road/obstacles.h"

#include "engine/core/random.h"

namespace ColorsRoad {

void BallObstacleBase::PutBall(engine::Ref<engine::Object> slot, int color) const {
    slot->DestroyChildren();
    engine::Instantiate(balls.at(color), slot)->GetOrAdd<BallObstaclData>()->ColorIndex = color;
}

void BallsObstacleManager::OnCreate() {
    std::vector<int> remaining{0, 1, 2};
    for (const auto& slot : ballsParent->Children()) {
        const int color = engine::Random().Pick(remaining);
        PutBall(slot, color);
        // Taking the colour out of the pool keeps it from coming twice. The pool of three allows
        // for three slots at most.
        std::erase(remaining, color);
    }
}

void JumpManager::ChangeColor(int index) {
    meshParent->DestroyChildren();
    engine::Instantiate(colors.at(index), meshParent);
    colorIndex = index;
}

void JumpsPlacer::Init() {
    BallObstacleBase::Init();
    gate->ChangeColor(colorIndex);
}

}  // namespace ColorsRoad
