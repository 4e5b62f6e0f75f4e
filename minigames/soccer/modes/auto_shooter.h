#pragma once

#include "minigames/soccer/shot/shoot_ai.h"
#include "minigames/soccer/support/run_after.h"

namespace SoccerStrike {

/// Base of the modes in which the computer takes every kick by itself.
class AutoShooter : public engine::Component {
public:
    float shootAfter = 1.5f;
    bool AutoShoot = true;

    void OnNewTurn() {
        RunAfter::removeTasks(GetObject());
        if (AutoShoot)
            RunAfter::runAfter(
                GetObject(), [] { ShootAI::shareAI->shoot(); }, shootAfter);
    }

protected:
    void OnCreate() override { Shoot::EventDidPrepareNewTurn.Listen(*this, &AutoShooter::OnNewTurn); }

private:
    // A frame late, to have the last word over the keeper's own start.
    void OnStart() override {
        After(0, [this] { TakeSides(); });
    }
    virtual void TakeSides() = 0;
};

}  // namespace SoccerStrike
