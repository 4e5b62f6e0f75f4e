#pragma once

#include "engine/animation/animator.h"
#include "minigames/colorsroad/show/score_text.h"

namespace ColorsRoad {

/// What the run shows over the road.
struct Hud {
    /// Has a state for each of kPraises.
    engine::Ref<engine::Animator> praise;
    engine::Ref<ScoreText> points;
    /// "Flash" covers the change of scenery, and "Hurt" tells of a wrong ball.
    engine::Ref<engine::Animator> flashes;
};

Hud AddHud();

}  // namespace ColorsRoad
