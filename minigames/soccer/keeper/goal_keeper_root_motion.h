/*
 * Turns the kMove parameter into sideways movement whenever the animator raises Posed, at a speed
 * taken from the level last announced by EventChangeLevel. Until a level has been announced, he
 * stays where he is.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "minigames/soccer/keeper/goal_keeper_level.h"
#include "minigames/soccer/keeper/keeper_states.h"

namespace SoccerStrike {

/// Moves the keeper along the goal line by the side steps that his animator makes.
class GoalKeeperRootMotion : public engine::Component {
public:
    static inline Ref<GoalKeeperRootMotion> share;

    float baseSpeed = 0.4f;
    bool _shouldMove = true;

private:
    void OnCreate() override {
        share = this;
        _animator = GetObject().Get<engine::Animator>();
        _animator->Posed.Listen(*this, &GoalKeeperRootMotion::Step);
        GoalKeeperLevel::EventChangeLevel.Listen(*this,
                                                 [this](const LevelGK& level, int) { _levelGK = level; });
    }

    void Step() {
        if (!_levelGK || !_shouldMove) return;
        // A _moveSpeed of 0.5 and a kMove of -1 give 0.5 * 0.4 * 1 = 0.2 a second along kRight.
        const float speed = _levelGK->_moveSpeed * baseSpeed * -_animator->Parameter(keeper::kMove);
        GetObject().Move(engine::kRight * speed * engine::Time::Delta());
    }

    Ref<engine::Animator> _animator;
    std::optional<LevelGK> _levelGK;
};

}  // namespace SoccerStrike
