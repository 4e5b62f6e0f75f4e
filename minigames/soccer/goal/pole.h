#pragma once

#include "engine/physics/contact.h"
#include "minigames/soccer/goal/goal_determine.h"
#include "minigames/soccer/keeper/goal_keeper.h"
#include "minigames/soccer/sound/sound_manager.h"

namespace SoccerStrike {

/// A post or the bar: tells the goal check and the keeper when the ball strikes it.
class Pole : public engine::Component, public engine::ContactHandler {
public:
    Area _myPole;

    explicit Pole(Area pole) : _myPole(pole) {}

private:
    void OnCollisionEnter(const engine::Contact& contact) override {
        if (contact.otherObject->Tag() != tags::kBall) return;
        GoalDetermine::share->hitPole(_myPole, contact.point);
        if (SoundManager::share) SoundManager::share->playSoundSFX(SOUND_NAME::Ball_Hit_Bar);
        GoalKeeper::share->_isTouchedTheBall = 0;
    }
};

}  // namespace SoccerStrike
