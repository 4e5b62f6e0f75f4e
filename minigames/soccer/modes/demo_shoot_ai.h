/*
 * Sets the computer against itself once after the start. The flag forceShootByAI governs just the
 * automatic kicks; TakeSides gives the computer the goal and turns off the user's shot whatever
 * its value.
 */
#pragma once

#include "minigames/soccer/camera/switch_camera.h"
#include "minigames/soccer/keeper/goal_keeper_horizontal_fly.h"
#include "minigames/soccer/modes/auto_shooter.h"

namespace SoccerStrike {

/// The computer shoots against its own keeper.
class DemoShootAI : public AutoShooter {
public:
    bool forceShootByAI = true;

private:
    void OnCreate() override {
        AutoShoot = forceShootByAI;
        AutoShooter::OnCreate();
    }

    void TakeSides() override {
        GoalKeeperHorizontalFly::share->SetIsAIControl(true);
        ShootAI::shareAI->willBeShootByUser = false;
        SwitchCamera::share->OnToggle_BeGoalKeeper(false);
    }
};

}  // namespace SoccerStrike
