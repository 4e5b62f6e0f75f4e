#pragma once

#include "engine/physics/contact.h"
#include "minigames/common/match.h"

namespace ColorsRoad {

/// Judges what the player runs into.
class BallSensor : public engine::Component, public engine::ContactHandler {
public:
    engine::Ref<minigames::Match> match;

    /// Collected, and hidden until none has been collected for a while, so that the next lap has them again.
    engine::Refs<engine::Object> rightBallsToDisable;
    float timeToEnableBalls = 0;
    int wrongHitCount = 0;

private:
    void OnTriggerEnter(const engine::Contact& contact) override;
    void OnFrame() override;

    void Collect(engine::Ref<engine::Object> ball);
};

}  // namespace ColorsRoad
