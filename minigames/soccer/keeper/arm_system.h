#pragma once

#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// The shoulder, elbow and hand of one arm.
struct ArmSystem {
    Ref<Object> bone1, bone2, bone3;
};

}  // namespace SoccerStrike
