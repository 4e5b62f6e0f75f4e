#pragma once

#include "minigames/soccer/goal/area.h"
#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// Turns each shot's result into points, lost lives, sounds and a banner.
class SimpleSoundLogic : public engine::Component {
public:
    void OnGoal(bool isGoal, Area area);
    void OnShoot();
    void OnBallHitGK();

private:
    void OnStart() override;
    void OnMiss();
};

}  // namespace SoccerStrike
