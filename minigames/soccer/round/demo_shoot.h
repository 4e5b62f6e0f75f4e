#pragma once

#include "minigames/soccer/keeper/goal_keeper_level.h"
#include "minigames/soccer/round/turn_setup.h"

namespace SoccerStrike {

/// Sets the pitch up for the next free kick.
class DemoShoot : public engine::Component {
public:
    static inline Ref<DemoShoot> share;

    int initialGKLevel = 0;

    bool IsWallKick() const { return isWallKick_; }
    /// Takes effect at once.
    void SetIsWallKick(bool isWallKick) {
        isWallKick_ = isWallKick;
        PlaceWall(isWallKick);
    }

    void Reset(bool shouldRandomNewPos) {
        PlaceBall(shouldRandomNewPos ? BallSpot::Random : BallSpot::Same);
        PlaceWall(isWallKick_);
        ReadyGoal();
    }
    void OnClick_NewTurnRandomPosition() { Reset(true); }
    void OnClick_NewTurnSamePosition() { Reset(false); }

private:
    void OnCreate() override { share = this; }
    // Must start after the keeper, who sets a level of his own in the same frame.
    void OnStart() override {
        After(0, [this] { GoalKeeperLevel::share->setLevel(initialGKLevel); });
    }

    bool isWallKick_ = false;
};

}  // namespace SoccerStrike
