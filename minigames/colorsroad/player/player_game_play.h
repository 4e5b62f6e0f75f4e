#pragma once

#include <vector>

#include "engine/core/component.h"

namespace ColorsRoad {

/// One hop: `duration` seconds to `endValue` along the local x axis, which points down, and as long back.
struct JumpSequence {
    float duration = 0;
    float endValue = 0;
};

/// Makes the player hop at a gate.
class PlayerGamePlay : public engine::Component {
public:
    std::vector<JumpSequence> jumpSequences;

    void OnHitJumpPowerUp(int colorIndex);

private:
    engine::Routine Hop();

    engine::Job hopping_;
};

}  // namespace ColorsRoad
