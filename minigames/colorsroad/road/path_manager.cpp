/*
 * Marks the two ends of a segment, and spreads its rows, swinging balls and gates along the path
 * at even distances.
 */
#include "minigames/colorsroad/road/path_manager.h"

#include "minigames/colorsroad/road/obstacles.h"

namespace ColorsRoad {

void PathManager::Init() {
    path->Place(*endPoint, path->Length());
    path->Place(*startPoint, 0);
}

void PathManager::InitBalls() {
    ballsParent->DestroyChildren();
    jumpsParent->DestroyChildren();
    LayOut(ballRow, ballsParent, startPosition, spacesBetweenBalls);
    LayOut(movableBall, ballsParent, startPositionMovable, spacesBetweenMovableBalls);
    LayOut(gate, jumpsParent, startPositionJumps, spacesBetweenJumps);
}

void PathManager::LayOut(const engine::Template& recipe, engine::Ref<engine::Object> parent, int first,
                         int spacing) {
    // A spacing of 0 would keep the loop below from ever ending.
    if (spacing <= 0) return;
    // On a path of 50, a first distance of 10 and a spacing of 20 give 10 and 30; 50 itself is
    // left out.
    for (int distance = first; static_cast<float>(distance) < path->Length(); distance += spacing) {
        const auto obstacle = engine::Instantiate(recipe, parent)->Get<BallObstacleBase>();
        obstacle->myPath = path;
        obstacle->distance = static_cast<float>(distance);
        // Init places the obstacle by its path and distance, so both are set before.
        obstacle->Init();
    }
}

}  // namespace ColorsRoad
