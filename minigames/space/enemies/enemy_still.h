#pragma once

#include "engine/animation/spline_follower.h"

namespace SpaceShooter {

/// Takes an enemy off its path and into its slot of the formation, and then disables itself.
class EnemyStill : public engine::Component {
public:
    engine::Ref<engine::SplineFollower> pathFollower;
    engine::Vec3 gridPosition{0};
    /// The share of the path after which it turns off.
    float leavePercentage = 1;
    bool transition = false;
    /// An enemy that is marked so shoots instead of diving.
    bool attacking = false;
    bool still = false;

private:
    void OnEnable() override;
    void OnFrame() override;
    void LeavePath();
    void FlyToSlot();
};

}  // namespace SpaceShooter
