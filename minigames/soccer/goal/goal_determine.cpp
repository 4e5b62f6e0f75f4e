/*
 * Follows the ball frame by frame from the kick until the shot is a goal or a miss, then raises
 * the result. The ball travels towards larger z: before the goal line it is watched for signs of
 * failure, and beyond it, it is either inside the goal or running out of time. A post touched on
 * the way is remembered, because it changes what the goal is worth. One flag guards the whole
 * check, and clearing it ends the shot.
 */
#include "minigames/soccer/goal/goal_determine.h"

#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/soccer/shot/shoot.h"

namespace SoccerStrike {
namespace {

constexpr float kMissSeconds = 1;
constexpr float kStoppedSpeedSquared = 0.3f;
constexpr float kSlowSpeedSquared = 2;
constexpr float kRestingAreaAlpha = 50 / 255.0f;
constexpr float kBrightestAreaAlpha = 0.8f;

/// How far to the side a ball may be and still have a chance.
float SidewaysLimit(float speedSquared) {
    // Speeds are compared squared, which saves the root: 2 stands for about 1.4 units a second. A
    // ball at x = 5 is wide at speed 1, where the limit is 4, but not at speed 3, where it is 10.
    if (speedSquared < kStoppedSpeedSquared) return 0;
    return speedSquared < kSlowSpeedSquared ? 4 : 10;
}

}  // namespace

void GoalDetermine::OnCreate() {
    share = this;
    _goalSuccessTemplate->GetObject().SetActive(false);
    LightAreas(false, 0);
}

void GoalDetermine::OnStart() {
    _ball = Shoot::share->_ball;
    Shoot::EventShoot.Listen(*this, &GoalDetermine::eventShoot);
}

void GoalDetermine::eventShoot() {
    _count1 = _count2 = _count3 = 0;
    _goalCheck = true;
    // Both start at the ball, so that the first frame does not measure a step from the last shot.
    _posPrev = _posCur = _ball->GetObject().Position();
    _poleArea = Area::None;
}

void GoalDetermine::hitPole(Area poleArea, Vec3 contactPoint) {
    if (!_goalCheck) return;
    // A later post replaces an earlier one.
    _poleArea = poleArea;
    _contactPointWithPole = contactPoint;
}

void GoalDetermine::OnFrame() {
    if (!_goalCheck) return;
    // The exchange hands the old position to _posPrev while storing the new one.
    _posPrev = std::exchange(_posCur, _ball->GetObject().Position());
    if (_posCur.z < _pointDown.z) {
        WatchInFrontOfGoal();
    } else if (IsInGoal(_posCur)) {
        ScoreGoal();
    } else {
        CountTowardsMiss(_count1);
    }
}

void GoalDetermine::WatchInFrontOfGoal() {
    // Standing still counts as not advancing. Any step forward clears this timer, so only an
    // unbroken stall leads to a miss.
    if (_posCur.z <= _posPrev.z) return CountTowardsMiss(_count2);
    _count2 = 0;

    const float speedSquared = glm::dot(_ball->Velocity(), _ball->Velocity());
    const bool isWide = std::abs(_posCur.x) > SidewaysLimit(speedSquared);
    const bool driftsAway = std::abs(_posCur.x) > std::abs(_posPrev.x);
    // A moving ball must be both wide and drifting outwards; one that has all but stopped needs
    // only to be off the centre, as its limit is 0.
    if (isWide && (driftsAway || speedSquared < kStoppedSpeedSquared)) return CountTowardsMiss(_count3);
    _count3 = 0;
}

void GoalDetermine::CountTowardsMiss(float& seconds) {
    seconds += engine::Time::Delta();
    if (seconds <= kMissSeconds) return;
    // Cleared before the event, so that this shot cannot raise a second result.
    _goalCheck = false;
    EventFinishShoot.Raise(false, Area::None);
}

bool GoalDetermine::IsInGoal(Vec3 point) const {
    // Checks no lower limit for z: OnFrame asks only once the ball has reached the goal line.
    return point.z <= _pointBack.z && point.x > _pointLeft.x && point.x < _pointRight.x && point.y > 0 &&
           point.y < _pointUp.y;
}

Area GoalDetermine::AreaAt(Vec3 point) const {
    // The first match wins, so where boxes overlap the top comes before the sides, and the sides
    // before the corners.
    if (_areaTop.Contains(point)) return Area::Top;
    if (_areaLeft.Contains(point)) return Area::Left;
    if (_areaRight.Contains(point)) return Area::Right;
    if (_areaCornerLeft.Contains(point)) {
        engine::Log::Info("Touched area corner left");
        return Area::CornerLeft;
    }
    if (_areaCornerRight.Contains(point)) {
        engine::Log::Info("Touched area corner rignt");
        return Area::CornerRight;
    }
    return Area::Normal;
}

void GoalDetermine::ScoreGoal() {
    _goalCheck = false;
    const bool wentInOffPole = _poleArea != Area::None;
    // In off a post counts as Normal, worth 10 points, even if the ball ends in a corner. The
    // marker then shows the contact point.
    const Area area = wentInOffPole ? Area::Normal : AreaAt(_posCur);
    setGoalSuccesIcon(area, wentInOffPole ? _contactPointWithPole : _posCur);
    EventFinishShoot.Raise(true, area);
}

void GoalDetermine::setGoalSuccesIcon(Area area, Vec3 position) {
    const Ref<Object> marker = _goalSuccessTemplate->GetObject();
    // Otherwise the end of an earlier scaling could hide the marker that is now being shown.
    engine::tween::StopAll(*marker);
    marker->SetActive(true);
    marker->SetPosition(position);
    marker->SetLocalScale({0.6f, 0.6f, 1});
    engine::tween::Scale(marker, {0.9f, 0.9f, 1}, 1).Then([marker] { marker->SetActive(false); });

    _goalSuccessTemplate->sprite = IsBonusArea(area) ? _centerCritical : _centerNormal;
    _goalSuccessTemplate->SetAlpha(0.5f);
    // The two half-second fades together last as long as the scaling, which hides the marker at
    // its end.
    engine::tween::Fade(_goalSuccessTemplate, 1, 0.5f).Then([this] {
        engine::tween::Fade(_goalSuccessTemplate, 0, 0.5f);
    });
    FlashAreas();
}

void GoalDetermine::FlashAreas() {
    flash_.Stop();
    LightAreas(true, kRestingAreaAlpha);
    const auto pulse = [this](float share) {
        // PingPong over 0..4 gives two pulses: share 0.25 is at the brightest, 0.5 back at the
        // resting alpha, and share 1 ends there before the lights go out.
        LightAreas(true,
                   engine::Lerp(kRestingAreaAlpha, kBrightestAreaAlpha, engine::PingPong(share * 4, 1)));
    };
    flash_ =
        engine::tween::Value(*this, 0, 1, 1.5f, pulse).Delay(0.5f).Then([this] { LightAreas(false, 0); });
}

void GoalDetermine::LightAreas(bool lit, float alpha) {
    BonusScores->SetActive(lit);
    for (const auto& effect :
         {_effectTop, _effectLeft, _effectCornerLeft, _effectCornerRight, _effectRight}) {
        effect->SetVisible(lit);
        effect->SetAlpha(alpha);
    }
}

}  // namespace SoccerStrike
