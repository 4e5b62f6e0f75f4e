/*
 * Works out how far the keeper must travel sideways for his hands to meet the ball, and moves him
 * there. After a kick, OnFrame has FollowShot plan the flight anew while he is on his feet, then
 * place him between beginX and endX by the dive's progress. When the dive is over, moveAfterSave
 * slides him on for a while, and reset clears the state for the next shot. SetIsAIControl also
 * picks the level, and with it the flight distance.
 */
#include "minigames/soccer/keeper/goal_keeper_horizontal_fly.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "minigames/soccer/goal/goal_determine.h"
#include "minigames/soccer/keeper/goal_keeper.h"
#include "minigames/soccer/keeper/goal_keeper_clone.h"
#include "minigames/soccer/keeper/goal_keeper_level.h"
#include "minigames/soccer/keeper/keeper_states.h"
#include "minigames/soccer/shot/shoot.h"

namespace SoccerStrike {
namespace {

constexpr float kFirstFlyDistance = 0.5f;
/// He steps towards a ball that needs more than this share of his flight.
constexpr float kEasyFlightShare = 0.3f;

}  // namespace

void GoalKeeperHorizontalFly::OnCreate() {
    share = this;
    _goalKeeper = GetObject().Get<GoalKeeper>();
    _animator = GetObject().Get<engine::Animator>();
}

void GoalKeeperHorizontalFly::OnStart() {
    setFlyDistance(kFirstFlyDistance);
    Shoot::EventShoot.Listen(*this, &GoalKeeperHorizontalFly::eventShoot);
    GoalDetermine::EventFinishShoot.Listen(*this, [this](bool, Area) { finishShoot(); });
    After(0, [this] { SetIsAIControl(true); });
}

void GoalKeeperHorizontalFly::SetIsAIControl(bool isAIControl) {
    _isAIControl = isAIControl;
    if (isAIControl) {
        GoalKeeperLevel::share->setGKPreviousLevel();
    } else {
        GoalKeeperLevel::share->setGKControlByHuman();
    }
    EventChangeIsAIControl.Raise(isAIControl);
}

void GoalKeeperHorizontalFly::MoveGKToLeft() {
    _animator->SetParameter(keeper::kMove, -1);
}

void GoalKeeperHorizontalFly::MoveGKToRight() {
    _animator->SetParameter(keeper::kMove, 1);
}

void GoalKeeperHorizontalFly::setFlyDistance(float distance) {
    _deltaDistance = distance;
    EventChangeFlyDistance.Raise(distance / 4);
}

void GoalKeeperHorizontalFly::calculateFlyingDistance() {
    beginX = GetObject().Position().x;
    const float toTarget = _goalKeeper->_ballTarget->Position().x - beginX;
    const float need = std::abs(toTarget);
    _sign = toTarget >= 0 ? 1 : -1;

    const GoalKeeperClone& clone = *GoalKeeperClone::share;
    const float reach = _goalKeeper->_direction == 0 ? clone.nearDistanceRight : clone.nearDistanceLeft;
    if (_isAIControl) {
        // With a reach of 1.2 and a flight of 0.5 he steps when the ball is more than 1.35 away.
        // The sign is turned round because a kMove of -1 carries him towards +x.
        _animator->SetParameter(keeper::kMove, need > reach + kEasyFlightShare * _deltaDistance ? -_sign : 0);
    }
    // Negative when the ball is nearer than his reach: a need of 0.9 with a reach of 1.2 gives
    // -0.3, so he drifts away from the ball to bring his hands onto it. A need of 2 gives 0.8, cut
    // to a _deltaDistance of 0.5.
    const float deltaX = std::min(need - reach, _deltaDistance);
    endX = beginX + deltaX * _sign;
    _postSaveMoveSpeed = 2 * deltaX;
}

void GoalKeeperHorizontalFly::OnFrame() {
    if (_isShoot) {
        FollowShot();
    } else if (_isAIControl) {
        _animator->SetParameter(keeper::kMove, 0);
    }
    // Tested apart from _isShoot, so the slide goes on after finishShoot has ended the shot.
    if (justFinishSaving) moveAfterSave();

    const bool isLetGo = !_isAIControl && engine::Input::Touches().empty();
    if (isLetGo && keeper::IsOnHisFeet(_animator->StateName())) _animator->SetParameter(keeper::kMove, 0);
}

void GoalKeeperHorizontalFly::FollowShot() {
    const std::string_view state = _animator->StateName();
    if (keeper::IsOnHisFeet(state)) {
        // Repeated each frame, so the dive starts from where his last step left him.
        calculateFlyingDistance();
    } else if (keeper::IsDiving(state)) {
        const float normalizedTime = _animator->Progress();
        if (normalizedTime < 0.5f && _superGoalKeeper) calculateFlyingDistance();
        SetX(engine::Lerp(beginX, endX, _curve.At(normalizedTime)));
        isSaving = true;
        justFinishSaving = false;
    } else if (std::exchange(isSaving, false)) {
        justFinishSaving = true;
    }
}

void GoalKeeperHorizontalFly::moveAfterSave() {
    _postSaveMoveDurationDeltaTime += engine::Time::Delta();
    if (_postSaveMoveDurationDeltaTime > _postSaveMoveDuration) return reset();
    GetObject().Move(engine::kRight * engine::Time::Delta() * _postSaveMoveSpeed * _sign);
}

void GoalKeeperHorizontalFly::reset() {
    _postSaveMoveDurationDeltaTime = 0;
    isSaving = justFinishSaving = _isShoot = false;
}

void GoalKeeperHorizontalFly::SetX(float x) {
    const Vec3 position = GetObject().Position();
    GetObject().SetPosition({x, position.y, position.z});
}

}  // namespace SoccerStrike
