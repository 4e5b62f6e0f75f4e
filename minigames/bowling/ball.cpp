/*
 * Carries the ball from the first touch until it lies still. A drag collects steps until
 * ChooseMode settles what it is: a swing, which turns the ball's parent, or a placing, which
 * shifts the ball sideways. Letting go in a forward swing throws the ball and blocks input; from
 * then on OnFrame steers it and times its standstill. ResetBallProps prepares the next throw.
 */
#include "minigames/bowling/ball.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "minigames/bowling/camera_follow.h"
#include "minigames/bowling/pin_behaviour.h"
#include "minigames/bowling/slider_behaviour.h"
#include "minigames/bowling/swing_tutorial.h"
#include "minigames/common/match.h"

namespace bowling {
namespace {

using engine::Vec3;

constexpr float kSmallestStepSquared = 1e-10f;
constexpr float kLongestPlacingStep = 1.1f;
/// A backward swing reads 270 to 360.
constexpr float kForwardSwingDegrees = 90;
/// The sideways speed for one unit of curve.
constexpr float kCurveSpeed = -5;
constexpr float kRestSpeed = 0.5f;
constexpr float kRestSeconds = 0.5f;
constexpr float kFirstHitScale = 6;
constexpr float kHitEffectHeight = 1;
constexpr float kHitEffectSeconds = 0.6f;

}  // namespace

bool ball::TakesInput() const {
    return !blockBallControl && match->IsPlaying();
}

Vec3 ball::WorldPoint(engine::Vec2 screenPoint) const {
    return engine::Camera::Main()->ScreenToWorld(screenPoint, touchDepth_);
}

void ball::OnPointerDown(const engine::PointerEvent& event) {
    if (!TakesInput()) return;
    touchId_ = event.touchId;
    // The ball's own depth is kept for the whole drag, so that finger positions are converted at
    // the distance where the ball was touched.
    touchDepth_ = engine::Camera::Main()->WorldToScreen(GetObject().Position()).z;
    firstPos = glm::abs(engine::Vec2(WorldPoint(event.position)));
    lastPos = {firstPos, 0};
    minigames::PlaySound("bowling/grip");
}

void ball::OnDrag(const engine::PointerEvent& event) {
    if (!TakesInput() || touchId_ != event.touchId) return;
    const Vec3 point = WorldPoint(event.position);
    // Movement under 0.00001 units is not counted. As lastPos stays put then, slow movement still
    // adds up to a step.
    if (glm::dot(point - lastPos, point - lastPos) >= kSmallestStepSquared) {
        lastPos = point;
        ++maxMoveCheck;
    }

    // The choice is made once per drag, and the same event already acts on it below.
    if (!canMove && maxMoveCheck > maxStepsCheck) ChooseMode(point, event.position.x);
    if (ballState == BallState::Shooting) Swing(point.y);
    if (ballState == BallState::Direction) Place(event.position.x);
}

void ball::ChooseMode(Vec3 point, float screenX) {
    canMove = true;
    // Both points are absolute values, so travel is measured away from the world's axes: a height
    // going from 2 to 1.5 gives -0.5, a pull back.
    const engine::Vec2 travel = glm::abs(engine::Vec2(point)) - firstPos;
    const bool pullsBack = travel.y <= 0 && std::abs(travel.x) <= std::abs(travel.y);
    // During the tutorial any drag becomes a swing, whatever its direction.
    if (pullsBack || tutorial->isTutorial) {
        ballState = BallState::Shooting;
        sliderBehaviour->GetObject().SetActive(true);
        minigames::PlaySound("bowling/swing");
    } else {
        ballState = BallState::Direction;
        lastDragXPos = screenX;
    }
}

void ball::Swing(float fingerHeight) {
    float degrees = fingerHeight * yRotationFactor;
    // Brings the angle into a signed range for the clamp: 350 becomes -10.
    if (degrees > 180) degrees -= 360;
    SetSwingAngle(std::clamp<float>(degrees, minShootingAngle, maxShootingAngle));
    tutorial->ShowSwipeForward();
}

void ball::Place(float screenX) {
    // Limits the shift of a single event: 100 pixels at 0.016 seconds would give 1.6 and are cut
    // to 1.1.
    const float step = std::clamp((screenX - lastDragXPos) * engine::Time::Delta(), -kLongestPlacingStep,
                                  kLongestPlacingStep);
    lastDragXPos = screenX;

    engine::Object& object = GetObject();
    Vec3 position = object.LocalPosition();
    // Subtracted, because a finger moving right on the screen means a smaller x.
    position.x = std::clamp(position.x - step, -xBoundary, xBoundary);
    object.SetLocalPosition(position);
    object.SetLocalEuler({engine::Vec2(object.LocalEuler()), position.x * -xRotationFactor});
    cameraFollow->OnBallMoving(position.x);
}

void ball::OnPointerUp(const engine::PointerEvent& event) {
    if (!TakesInput() || touchId_ != event.touchId) return;
    // A swing of 20 degrees reads 20 and throws; one of -20 reads 340 and does not.
    if (ballState == BallState::Shooting && GetObject().Parent()->LocalEuler().x < kForwardSwingDegrees) {
        Throw();
    }
    // A learner who lets go too early finds the swing as it was left.
    if (tutorial->isTutorial) return;
    // After a throw the angle is left alone, since the ball is still the parent's child and would
    // be turned with it.
    if (!thrown_) SetSwingAngle(0);
    ForgetDrag();
}

void ball::Throw() {
    minigames::PlaySound(bowling1);
    body->useGravity = true;
    body->AddForce(-engine::kForward * Force);
    ballLastDir = {sliderBehaviour->GetSliderDirection(), 0, 0};
    blockBallControl = true;
    thrown_ = true;
    tutorial->Finish();
    // Raised last, so that listeners find the ball already thrown and its input blocked.
    Thrown.Raise();
}

void ball::SetSwingAngle(float degrees) {
    GetObject().Parent()->SetLocalEuler({degrees, 0, 0});
}

void ball::ForgetDrag() {
    touchId_.reset();
    firstPos = {};
    lastDragXPos = 0;
    maxMoveCheck = 0;
    canMove = false;
    ballState = BallState::Idle;
    sliderBehaviour->GetObject().SetActive(false);
}

void ball::OnFrame() {
    if (!thrown_) return;
    Vec3 velocity = body->Velocity();
    // Only speed along the lane counts, and one faster frame starts the count again.
    stillSeconds_ = std::abs(velocity.z) < kRestSpeed ? stillSeconds_ + engine::Time::Delta() : 0;

    if (GetObject().Position().z > kCurveZoneZ) return;
    // Sets the sideways speed outright and leaves the other two axes to the physics. A sum of 0.4
    // gives -2.
    velocity.x = (GetObject().Forward().x + ballLastDir.x) * kCurveSpeed;
    body->SetVelocity(velocity);
}

bool ball::HasComeToRest() const {
    return stillSeconds_ >= kRestSeconds;
}

void ball::OnCollisionEnter(const engine::Contact& contact) {
    // The pin test comes first, so touching the lane does not use up the effect. The exchange sets
    // the flag and returns its old value, which lets one hit through.
    if (!contact.otherObject->Get<PinBehaviour>() || std::exchange(isFirstHit, true)) return;
    hitEffectParticle->SetParent(GetObject());
    hitEffectParticle->SetLocalPosition({});
    hitEffectParticle->SetLocalScale(kFirstHitScale);
    hitEffectParticle->SetActive(true);
}

void ball::PlayPinHitEffect() {
    minigames::PlaySound(pinhit);
    Run(ShowHitEffect());
}

engine::Routine ball::ShowHitEffect() {
    // Read before the change of parent, because local values are relative to the parent and are
    // put back under the ball later.
    const Vec3 startBallHitEffectPos = ballHitEffect->LocalPosition();
    const Vec3 startBallHitEffectScale = ballHitEffect->LocalScale();
    // Under the lane the effect stays where it started while the ball rolls on.
    ballHitEffect->SetParent(lane);
    const Vec3 place = ballHitEffect->LocalPosition();
    ballHitEffect->SetLocalPosition({place.x, kHitEffectHeight, place.z});
    ballHitEffect->SetRotation({});
    ballHitEffect->SetActive(true);

    co_await engine::Seconds(kHitEffectSeconds);
    ballHitEffect->SetActive(false);
    ballHitEffect->SetParent(GetObject());
    ballHitEffect->SetLocalPosition(startBallHitEffectPos);
    ballHitEffect->SetLocalScale(startBallHitEffectScale);
}

void ball::ResetBallProps() {
    body->SetVelocity({});
    body->SetAngularVelocity({});
    // Without this the ball would drop from its resting place before it is thrown.
    body->useGravity = false;
    thrown_ = false;
    stillSeconds_ = 0;
    ForgetDrag();
    EnableBallController();
    tutorial->ShowPullBack();

    SetSwingAngle(0);
    // With the swing at 0, this hangs the ball one arm's length straight below its parent, the
    // pivot of the swing.
    GetObject().SetLocalPosition({0, -kArmLength, 0});
    GetObject().SetLocalRotation({});
    cameraFollow->ResetCamProps();
    cameraFollow->OnBallMoving(0);
}

}  // namespace bowling
