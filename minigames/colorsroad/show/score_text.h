#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/label.h"

namespace ColorsRoad {

/// Flashes the points just won.
class ScoreText : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Animator> anim;
    /// All the points that it has shown.
    int score = 0;

    void SetScore(int points) {
        score += points;
        anim->SetParameter("Score", static_cast<float>(points));
        label->SetText(std::to_string(points));
    }

    void Show() { anim->Trigger("Show"); }
};

}  // namespace ColorsRoad
