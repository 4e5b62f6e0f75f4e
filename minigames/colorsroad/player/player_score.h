#pragma once

#include "engine/animation/animator.h"
#include "minigames/colorsroad/player/praise.h"
#include "minigames/common/match.h"

namespace ColorsRoad {

/// Adds to the match's score, and praises a good run.
class PlayerScore : public engine::Component {
public:
    engine::Ref<minigames::Match> match;
    /// Has a state for each of kPraises.
    engine::Ref<engine::Animator> scoreAnim;

    void AddScore(int points) {
        if (!match->IsPlaying()) return;
        match->AddScore(points);
        if (const auto word = praise_.For(match->Score())) scoreAnim->Trigger(*word);
    }

private:
    Praise praise_;
};

}  // namespace ColorsRoad
