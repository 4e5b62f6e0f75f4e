#pragma once

#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

class GoalDetermine;
class GoalKeeper;
class Wall;

inline constexpr float kGoalHalfWidth = 3.66f;
inline constexpr float kGoalHeight = 2.44f;
inline constexpr float kGoalDepth = 2;

/// What every mode plays on: stadium, goal, players, ball, cameras, sounds and banners. Add the mode's own
/// objects afterwards, so that they start last. Returns the safe area of the canvas for its widgets.
Ref<Object> AddPitch();

// The parts of it.

/// Returns the crowd.
Ref<Object> AddStadium();

struct GoalParts {
    Ref<GoalDetermine> check;
    Ref<engine::MeshRenderer> net;
};
GoalParts AddGoal(Ref<Object> crowd);

Ref<GoalKeeper> AddKeeper(Ref<Object> ball, Ref<Object> ballTarget);
Ref<Wall> AddWall(const GoalDetermine& goal);
/// A soft blot on the grass, `width` across.
Ref<Object> AddShadow(Ref<Object> parent, float width);

}  // namespace SoccerStrike
