#pragma once

#include "engine/physics/contact.h"
#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// Has a defender jump at the kick, and fall when the ball hits him.
class DefenderAnimationControl : public engine::Component, public engine::ContactHandler {
public:
    /// Carries his figure and its animator.
    Ref<Object> DefenderAnimator;

    /// Gives the animator of a defender's figure the states that this component plays.
    static void AddMoves(engine::Animator& animator);
    void PlayJumpAnimation();

private:
    void OnStart() override;
    void OnCollisionEnter(const engine::Contact& contact) override;

    Ref<engine::Animator> animator;
};

}  // namespace SoccerStrike
