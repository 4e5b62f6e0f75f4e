#pragma once

#include "engine/core/time.h"
#include "minigames/colorsroad/player/player_follower.h"
#include "minigames/colorsroad/singletons.h"

namespace ColorsRoad {

/// Turns its object as fast as the run goes, and shows its shadow while there is road beneath.
class RollingBall : public engine::Component {
public:
    engine::Ref<PlayerFollower> follower;
    engine::Ref<engine::Object> shadow;
    /// Less than a true roll, which would blur the ball's pattern.
    float degreesPerUnit = 70;

private:
    void OnFrame() override {
        const Singletons& game = *Singletons::instance;
        shadow->SetActive(!follower->jumped);
        if (game.isPlay)
            GetObject().Rotate({degreesPerUnit * game.playerSpeed * engine::Time::Delta(), 0, 0});
    }
};

}  // namespace ColorsRoad
