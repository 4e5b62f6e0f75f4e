/*
 * Lets one flag, forceGKAtInit, decide both whether the computer kicks on each new turn and
 * whether the player gets the gloves and the keeper's camera, which TakeSides hands over once
 * after the start.
 */
#pragma once

#include "minigames/soccer/camera/switch_camera.h"
#include "minigames/soccer/modes/auto_shooter.h"
#include "minigames/soccer/tuning/gk_horizontal_fly_debug.h"

namespace SoccerStrike {

/// The computer shoots, and the player keeps goal.
class DemoGoalKeeper : public AutoShooter {
public:
    bool forceGKAtInit = true;

private:
    void OnCreate() override {
        AutoShoot = forceGKAtInit;
        AutoShooter::OnCreate();
    }

    void TakeSides() override {
        GKHorizontalFlyDebug::share->OnToggle_BeGoalKeeper(forceGKAtInit);
        SwitchCamera::share->OnToggle_BeGoalKeeper(forceGKAtInit);
    }
};

}  // namespace SoccerStrike
