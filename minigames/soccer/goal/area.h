#pragma once

#include "engine/core/event.h"

namespace SoccerStrike {

/// The part of the goal that the ball entered. A miss has None.
enum class Area { Top, Left, Right, Normal, CornerLeft, CornerRight, None };

/// Carries whether a shot was a goal, and where.
using GoalEvent = engine::Event<bool, Area>;

constexpr bool IsBonusArea(Area area) {
    return area != Area::Normal && area != Area::None;
}

/// What a goal in that area is worth.
constexpr int PointsFor(Area area) {
    switch (area) {
        case Area::CornerLeft:
        case Area::CornerRight: return 90;
        case Area::Top: return 60;
        case Area::Left:
        case Area::Right: return 30;
        default: return 10;
    }
}

}  // namespace SoccerStrike
