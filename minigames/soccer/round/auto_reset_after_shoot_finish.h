#pragma once

#include "minigames/soccer/goal/goal_determine.h"
#include "minigames/soccer/round/demo_shoot.h"
#include "minigames/soccer/shot/shoot.h"
#include "minigames/soccer/support/run_after.h"

namespace SoccerStrike {

/// Has the next turn follow each result after a pause, unless something else has started one by then.
class AutoResetAfterShootFinish : public engine::Component {
public:
    float resetAfter = 1.5f;
    bool RandomNewPos = true;

    void OnShootFinished(bool /*isGoal*/, Area /*area*/) {
        RunAfter::runAfter(
            GetObject(), [this] { DemoShoot::share->Reset(RandomNewPos); }, resetAfter);
    }
    void OnNewTurn() { RunAfter::removeTasks(GetObject()); }

private:
    void OnStart() override {
        GoalDetermine::EventFinishShoot.Listen(*this, &AutoResetAfterShootFinish::OnShootFinished);
        Shoot::EventDidPrepareNewTurn.Listen(*this, &AutoResetAfterShootFinish::OnNewTurn);
    }
};

}  // namespace SoccerStrike
