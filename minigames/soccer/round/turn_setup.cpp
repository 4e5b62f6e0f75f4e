/*
 * Holds the steps that prepare a turn. The ball must be placed before the wall, because the wall
 * is set up from the shooter's position.
 */
#include "minigames/soccer/round/turn_setup.h"

#include "minigames/soccer/camera/camera_manager.h"
#include "minigames/soccer/goal/goal_determine.h"
#include "minigames/soccer/keeper/goal_keeper.h"
#include "minigames/soccer/keeper/goal_keeper_horizontal_fly.h"
#include "minigames/soccer/shot/shoot.h"
#include "minigames/soccer/wall/wall.h"

namespace SoccerStrike {

void PlaceBall(BallSpot spot) {
    Shoot& shooter = *Shoot::share;
    if (spot == BallSpot::Random) {
        shooter.reset();
    } else {
        // Reads the stored coordinates, so a caller can choose the spot by writing them first, as
        // the replay does.
        shooter.reset(shooter.BallPositionX, shooter.BallPositionZ);
    }
}

void PlaceWall(bool isWall) {
    // A scene without a wall simply skips this step.
    if (!Wall::share) return;
    Wall::share->SetIsWall(isWall);
    if (isWall) Wall::share->setWall(Shoot::share->GetObject().Position());
}

void ReadyGoal() {
    GoalKeeperHorizontalFly::share->reset();
    GoalKeeper::share->reset();
    GoalDetermine::share->reset();
    CameraManager::share->reset();
}

}  // namespace SoccerStrike
