#pragma once

#include "minigames/soccer/round/demo_shoot.h"
#include "minigames/soccer/shot/shoot.h"

namespace SoccerStrike {

/// Makes every so many free kicks of a round one against the wall.
class WallSchedule : public engine::Component {
public:
    int kicksPerWall = 3;

private:
    void OnCreate() override {
        Shoot::EventDidPrepareNewTurn.Listen(
            *this, [this] { DemoShoot::share->SetIsWallKick(++kicks_ % kicksPerWall == 0); });
    }

    int kicks_ = 0;
};

}  // namespace SoccerStrike
