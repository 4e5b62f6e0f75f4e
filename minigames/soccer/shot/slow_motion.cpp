/*
 * Slows time when the ball of a chosen shot comes near the origin, where OnCreate puts this
 * object. OnShoot decides for each shot whether it qualifies, and OnFixedStep then watches the
 * distance and sets the global time scale. Once used, the slowdown stays spent until reset clears
 * _slowMotionActive.
 */
#include "minigames/soccer/shot/slow_motion.h"

#include "engine/core/time.h"
#include "minigames/soccer/keeper/goal_keeper.h"
#include "minigames/soccer/shot/shoot.h"

namespace SoccerStrike {

namespace Time = engine::Time;

void SlowMotion::OnCreate() {
    share = this;
    GetObject().SetPosition({});
}

void SlowMotion::OnStart() {
    Shoot::EventShoot.Listen(*this, &SlowMotion::OnShoot);
}

void SlowMotion::OnShoot() {
    if (_slowMotionAfterCount == 0) {
        _slowMotion = true;
        _count = 0;
        return;
    }
    ++_count;
    // With a count of 4, shots 1 to 3 give 0 and the fourth gives 4 / 4 = 1, after which the count
    // wraps to 0.
    _slowMotion = _mode == "Always" || (_mode == "Sometimes" && _count / _slowMotionAfterCount == 1);
    _count %= _slowMotionAfterCount;
}

void SlowMotion::OnFixedStep() {
    // Whoever froze the game in this frame keeps it frozen.
    if (Time::Scale() == 0) return;
    // Full speed is restored in each step, so the slowdown ends by itself once its time is used
    // up.
    Time::SetScale(1);
    if (!_slowMotion) return;

    const float distance = glm::distance(GoalKeeper::share->_ball->Position(), GetObject().Position());
    if (!_slowMotionActive && distance < _slowMotionRange) {
        _slowMotionTimeCount = 0;
        _slowMotionActive = true;
    }
    if (_slowMotionActive && _slowMotionTimeCount < _slowMotionTime) {
        // Dividing by the scale turns slowed time into real seconds: 0.02 at a scale of 0.1 counts
        // as 0.2.
        _slowMotionTimeCount += Time::Delta() / _slowMotionTimeScale;
        Time::SetScale(_slowMotionTimeScale);
    }
}

void SlowMotion::OnDisable() {
    // The time scale outlives the scene.
    if (Time::Scale() == _slowMotionTimeScale) Time::SetScale(1);
}

void SlowMotion::reset() {
    _slowMotionActive = false;
    SetEnabled(true);
    Time::SetScale(1);
}

void SlowMotion::pause() {
    // Read before disabling, because OnDisable may put a slowed scale back to 1.
    _currentTimeScale = Time::Scale();
    SetEnabled(false);
    Time::SetScale(0);
}

void SlowMotion::unPause() {
    SetEnabled(true);
    Time::SetScale(_currentTimeScale);
}

}  // namespace SoccerStrike
