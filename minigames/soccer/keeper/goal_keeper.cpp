/*
 * Steers the keeper through a shot. Fixed steps turn the ball's target into direction, distance
 * and height, feed these to the animators and pick the moment to dive; frames read back which
 * state the animator is in and so which values may still change. Once a pose is made, the hands
 * are pulled towards the target on top of it. A touch by the ball, on him or on a post, ends the
 * steering, and the shot's result ends the fixed-step work.
 */
#include "minigames/soccer/keeper/goal_keeper.h"

#include "engine/animation/animator.h"
#include "engine/animation/reach.h"
#include "engine/figure/figure.h"
#include "engine/physics/body.h"
#include "minigames/soccer/goal/goal_determine.h"
#include "minigames/soccer/keeper/keeper_states.h"
#include "minigames/soccer/shot/shoot.h"

namespace SoccerStrike {
namespace {

/// A ball nearer than this share of his range is taken standing.
constexpr float kLeastDiveDistance = 0.1f;
constexpr float kDiveSeconds = 0.6f;
constexpr float kTakeOffFadeSeconds = 0.06f;
constexpr float kLandingFadeSeconds = 0.25f;
constexpr float kHighestReach = 2.5f;

Vec2 OnGround(const Object& object) {
    return {object.Position().x, object.Position().z};
}

}  // namespace

void GoalKeeper::OnStart() {
    Shoot::EventShoot.Listen(*this, &GoalKeeper::eventShootBegin);
    GoalDetermine::EventFinishShoot.Listen(*this, [this](bool, Area) { eventShootFinish(); });
    _animator->Posed.Listen(*this, &GoalKeeper::ReachForBall);
}

void GoalKeeper::reset() {
    _isTouchedTheBall = 1;
    // Counts as already jumped, so he stays put until a shot clears the flag.
    _isJumped = true;
    // A landing still pending from the last dive would otherwise break into the idle pose.
    landing_.Stop();
    _animator->Play(keeper::kIdle);
    placeGK();
}

void GoalKeeper::placeGK() {
    const Vec2 ball = OnGround(*_ball);
    const Vec2 left = OnGround(*GoalDetermine::share->_poleLeft);
    const Vec2 right = OnGround(*GoalDetermine::share->_poleRight);
    const float ratio = glm::distance(ball, right) / glm::distance(ball, left);
    // The bisector of an angle cuts the opposite side in the ratio of the adjacent ones. With the
    // ball 10 from the right post and 15 from the left, the ratio is 2/3 and the point is 0.6
    // right + 0.4 left, nearer the right post.
    const Vec2 onGoalLine = (right + ratio * left) / (1 + ratio);
    // Slides along the line from the ball to that point until z is _goalKeeperZ; the y of these
    // vectors holds the world's z.
    const Vec2 place =
        engine::Lerp(ball, onGoalLine, engine::InverseLerp(ball.y, onGoalLine.y, _goalKeeperZ));
    GetObject().SetPosition({place.x, 0, place.y});
    engine::Log::Info("<color=#c3ff44>Place GK Pos = ({:.1f}, 0.0, {:.1f})</color>", place.x, place.y);
}

void GoalKeeper::OnFixedStep() {
    if (_isShootEnd) return;
    // The order matters: checkJump may start a dive, which chooses its kind from the values worked
    // out here.
    if (isEvaluateTarget) evaluateTarget();
    if (updateParams && _ball->Position().z < 0) updateParamToAnimator();
    if (!_isJumped) checkJump();
}

void GoalKeeper::OnFrame() {
    const std::string_view state = _animator->StateName();
    // Direction is open only while he stands, so a dive cannot change sides halfway; distance and
    // height still follow during a save.
    _updateDirection = keeper::IsOnHisFeet(state);
    updateParams = _updateDirection || keeper::IsSaving(state);
    // The exchange runs only in a saving state, so the length is taken once for each save.
    if (keeper::IsSaving(state) && std::exchange(isShot, false)) trueLength = _animator->StateSeconds();
}

void GoalKeeper::evaluateTarget() {
    const Vec3 target = _ballTarget->Position();
    const float sideways = target.x - GetObject().Position().x;
    // With the default ranges, a target 1.4 to the side gives direction 1 and distance (1.4 - 0.4)
    // / 2 = 0.5; one 0.2 to the side gives 0.75 and 0.
    _direction = engine::InverseLerp(-_minDistance, _minDistance, sideways);
    _distance = engine::InverseLerp(_minDistance, _maxDistance, std::abs(sideways));
    _height = engine::InverseLerp(_minHeight, _maxHeight, target.y);
}

void GoalKeeper::updateParamToAnimator() {
    // A ball that has rebounded says nothing about the dive, and would jerk him into another pose.
    if (!_animator->IsEnabled() || _isTouchedTheBall == 0) return;
    for (const Ref<engine::Animator>& animator : {_animator, _animatorSave}) {
        if (_updateDirection) animator->SetParameter(keeper::kDirection, _direction);
        animator->SetParameter(keeper::kDistance, _distance);
        animator->SetParameter(keeper::kHeight, _height);
    }
}

void GoalKeeper::checkJump() {
    // The second animator receives the same distance and height, so its state's length serves as
    // the lead time before the real dive starts.
    const float jumpDuration = _animatorSave->StateSeconds() * _delayFactor;
    const float speedBall = Shoot::share->_ball->Velocity().z;
    // Also keeps the division below from meeting zero.
    if (speedBall <= 0) return;
    const float secondsLeft = (_ballTarget->Position().z - _ball->Position().z) / speedBall;
    if (secondsLeft < 0 || secondsLeft > jumpDuration) return;
    _isJumped = true;
    // If a dive needs 0.8 seconds and the ball is 0.6 away, he is 0.2 late and starts 0.4 into it.
    doJump((jumpDuration - secondsLeft) * _predictFactor);
}

void GoalKeeper::doJump(float startTime) {
    // The jump is already marked as made, so he ignores such a shot to its end.
    if (Shoot::share->outOfRange) return;
    isShot = true;
    if (_distance < kLeastDiveDistance)
        return _animator->Play(keeper::kSaveCenter, startTime, kTakeOffFadeSeconds);

    _animator->Play(keeper::kSave, startTime, kTakeOffFadeSeconds);
    // By default a distance of 0.1 means 0.6 to the side, beyond _minDistance, so the direction is
    // fully 0 or 1 by now.
    engine::Log::Info("Direction{}", _direction);
    // Chosen now: after a save the ball, and with it the direction, may be anywhere.
    const char* landing = _direction == 1 ? keeper::kFallStand : keeper::kFallStandLeft;
    landing_ = After(kDiveSeconds, [this, landing, startTime] {
        _animator->Play(landing, startTime, kLandingFadeSeconds);
    });
}

float GoalKeeper::GetHitWeight(const engine::Curve& curve) const {
    const std::string_view state = _animator->StateName();
    const Vec3 target = _ballTarget->Position();
    if ((state != keeper::kSave && state != keeper::kSaveCenter) || target.y >= kHighestReach) return 0;
    const float depth = std::abs(target.z - _ball->Position().z);
    // The touch flag is a factor, so the hands let go as soon as the ball has rebounded.
    return curve.At(_animator->Progress()) * static_cast<float>(_isTouchedTheBall) * distanceWeight.At(depth);
}

void GoalKeeper::ReachForBall() {
    if (!IsEnabled()) return;
    hitWeight = GetHitWeight(movraFreeHitWeight);
    const auto reach = [this](const ArmSystem& arm, float share) {
        // The factor 2 gives both arms the full weight at direction 0.5; at 1 the left arm does
        // all the reaching and the right none.
        const float weight = engine::Clamp01(hitWeight * _weight * 2 * share);
        engine::Reach(*arm.bone3, _ballTarget->Position(), -engine::kUp, weight);
    };
    reach(armLeft, _direction);
    reach(armRight, 1 - _direction);
}

void GoalKeeper::OnCollisionEnter(const engine::Contact& contact) {
    if (contact.otherObject->Tag() != tags::kBall) return;
    _isTouchedTheBall = 0;
    // A touch after the result still clears the flag but is not announced.
    if (!_isShootEnd) EventBallHitGK.Raise();
}

void GoalKeeper::setUniform(Country country) {
    WearUniform(*GetObject().Get<engine::Figure>(), country);
    // Changing kit also returns him to idle and to his place.
    reset();
}

}  // namespace SoccerStrike
