#pragma once

#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// A hidden copy of the keeper, held at the full stretch of the dive he would make, to measure its reach.
class GoalKeeperClone : public engine::Component {
public:
    static inline Ref<GoalKeeperClone> share;

    /// Its hands.
    Ref<Object> _pointLeft, _pointRight;
    float nearDistanceLeft = 0, nearDistanceRight = 0;

private:
    void OnCreate() override { share = this; }

    void OnFixedStep() override {
        const float x = GetObject().Position().x;
        nearDistanceLeft = std::abs(_pointLeft->Position().x - x);
        nearDistanceRight = std::abs(_pointRight->Position().x - x);
    }
};

}  // namespace SoccerStrike
