/*
 * Runs a turn with the ball, from placing it to the contact or result that ends it. reset puts the
 * ball down and derives its forward speed from the distance; a released swipe then goes through
 * ReadSwipe and mouseMove to Kick, or to Bend once the ball is in flight. Velocities are worked
 * out in the frame of the ball's parent, whose z axis points at the goal, and SetLocalVelocity
 * turns them into world space. `_isShoot` says that the ball has been kicked and `_isShooting`
 * that the turn is live; OnFrame restores the forward speed only while both hold.
 */
#include "minigames/soccer/shot/shoot.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/trail.h"
#include "minigames/soccer/camera/camera_manager.h"
#include "minigames/soccer/goal/goal_determine.h"
#include "minigames/soccer/keeper/goal_keeper.h"
#include "minigames/soccer/round/score_and_time_manager.h"
#include "minigames/soccer/wall/defender_animation_control.h"

namespace SoccerStrike {
namespace {

constexpr float kPhysicsStepSeconds = 0.008f;
constexpr float kAimRange = 100;
constexpr float kOutOfRangePixels = 450;
constexpr float kTouchSeconds = 1;
constexpr float kTrailSeconds = 1;
constexpr float kShadowHeight = 0.015f;
/// An aim with less of its length forward is level with the ball, and would need a boundless sideways speed.
constexpr float kLeastForwardAim = 0.1f;

}  // namespace

float YawTowardsGoal(Vec3 place) {
    // The goal's middle is the origin, so this is the heading of the way back to it: -45 degrees
    // from (10, 0, -10), and 0 from straight in front.
    return glm::degrees(std::atan2(-place.x, -place.z));
}

void Shoot::OnCreate() {
    share = this;
    _ballParent = GetObject().Parent();
    const Vec2 screen = engine::Screen::Size();
    // Divided by the current height in calculateFactors, this gives 0.008 per pixel on the
    // starting screen. If the height halves, the factor becomes 0.016, so a swipe over the same
    // share of the screen lifts the ball equally.
    factorUpConstant = screen.y * 0.008f;
    factorDownConstant = screen.y * 0.006f;
    factorLeftRightConstant = screen.x * 0.06f;
}

void Shoot::OnStart() {
    _mainCam = CameraManager::share->_cameraMainComponent;
    engine::Time::SetFixedStep(kPhysicsStepSeconds);
    calculateFactors();
    EventChangeBallLimit.Raise(_ballControlLimit);
    reset();
    CameraManager::share->reset();
    GoalKeeper::share->reset();
    GoalDetermine::EventFinishShoot.Listen(*this, &Shoot::goalEvent);
}

void Shoot::calculateFactors() {
    orientation = engine::Screen::CurrentOrientation();
    screenWidth = engine::Screen::Size().x;
    screenHeight = engine::Screen::Size().y;
    factorUp = factorUpConstant / screenHeight;
    factorDown = factorDownConstant / screenHeight;
    factorLeftRight = factorLeftRightConstant / screenWidth;
    engine::Log::Info(
        "Orientation : {}\t Screen height = {}\t Screen width = {}\t factorUp = {}\t factorDown = {}"
        "\t factorLeftRight = {}\t minDistance = {}",
        orientation == engine::Orientation::Portrait ? "Portrait" : "Landscape", screenHeight, screenWidth,
        factorUp, factorDown, factorLeftRight, minDistance);
}

void Shoot::OnLateFrame() {
    if (engine::Screen::Size().y == screenHeight) return;
    calculateFactors();
    CameraManager::share->reset();
}

void Shoot::reset() {
    const float x = -engine::Random().Range(_distanceMinX, _distanceMaxX);
    reset(x, -engine::Random().Range(_distanceMinZ, _distanceMaxZ));
}

void Shoot::reset(float x, float z) {
    engine::Log::Info("<color=#c3ff55>Reset Ball Pos, x = {}, z = {}</color>", x, z);
    // The jump to the new place must leave no trail.
    _effect->seconds = 0;
    After(0.1, [this] { enableEffect(); });

    EventChangeBallX.Raise(BallPositionX = x);
    EventChangeBallZ.Raise(BallPositionZ = z);
    _isShoot = false;
    _isShooting = _canControlBall = true;

    const Vec3 place{x, kBallRadius, z};
    _ball->SetVelocity({});
    _ball->SetAngularVelocity({});
    // The parent turns first, since that swings the ball with it; the world position set
    // afterwards has the last word.
    _ballParent->SetWorldEuler({0, YawTowardsGoal(place), 0});
    GetObject().SetLocalEuler({});
    GetObject().SetPosition(place);
    _ballTarget->SetPosition(_ballTarget->Position() * Vec3{0, 1, 1});

    // With the parent in the goal and turned along the line of play, local z is the full ground
    // distance. From x = 10, z = -20 it is about 22.4, which gives a speed near 23.2 with the
    // default limits.
    const float distance = std::abs(GetObject().LocalPosition().z);
    _zVelocity =
        engine::Lerp(_speedMin, _speedMax, engine::InverseLerp(_distanceMinZ, _distanceMaxZ, distance));
    EventChangeSpeedZ.Raise(_zVelocity);
    EventDidPrepareNewTurn.Raise();
    outOfRange = false;
}

void Shoot::goalEvent(bool /*isGoal*/, Area /*area*/) {
    _isShooting = _canControlBall = false;
}

void Shoot::OnPointerDown(const engine::PointerEvent& event) {
    ballTouched = true;
    // The press may come before the turn is live, and the swipe must still be measured from it.
    mouseBegin(event.position);
    if (_isShoot) return;
    // The timer of a swipe that came to nothing must not cut this one short.
    touchTimer_.Stop();
    firstTouch = false;
}

void Shoot::OnFrame() {
    if (!_isShooting) return;
    if (_enableTouch && !_isInTutorial && ballTouched) ReadSwipe();
    if (!_isShoot) return;
    const Vec3 velocity = LocalVelocity();
    SetLocalVelocity({velocity.x, velocity.y, _zVelocity});
}

void Shoot::ReadSwipe() {
    if (engine::Input::PointerPressed()) mouseBegin(engine::Input::PointerPosition());
    if (!engine::Input::PointerReleased()) return;
    // Comes before `firstTouch` is set, so the flag affects the next swipe and not this one.
    mouseMove(engine::Input::PointerPosition());
    firstTouch = true;
    // The second counts from the first release, and later releases do not extend it. Until it
    // ends, a swipe need not start on the ball.
    if (touchTimer_.IsRunning()) return;
    touchTimer_ = After(kTouchSeconds, [this] { ballTouched = firstTouch = false; });
}

void Shoot::mouseMove(Vec2 pos) {
    if (glm::distance(pos, _curPos) <= 1e-5f) return;
    _prePos = std::exchange(_curPos, pos);
    if (!_isShoot) return Kick();
    // Once lost, control stays lost until the next reset, even if the ball comes back over the
    // limit.
    _canControlBall = _canControlBall && GetObject().Position().z < -_ballControlLimit;
    if (_canControlBall) Bend();
}

void Shoot::Kick() {
    const Vec2 swipe = _curPos - beginPos;
    // A downward or short swipe changes nothing, and the turn goes on waiting for a kick.
    if (swipe.y <= 0 || glm::length(swipe) < minDistance) return;
    const std::optional<float> slope = AimSlope();
    if (!slope) return;

    PlayJump();
    _isShoot = true;
    // The aim sets only the sideways part and leaves the forward speed alone: at 20 forward, a
    // slope of 0.2 gives 4. The lift comes from the swipe, so 300 pixels upwards at 0.008 give
    // 2.4.
    const float sideways = _zVelocity * *slope;
    SetLocalVelocity({sideways, swipe.y * factorUp, _zVelocity});
    _ball->SetAngularVelocity({0, sideways, 0});
    EventShoot.Raise();
    if (std::abs(swipe.x) > kOutOfRangePixels) outOfRange = true;
}

std::optional<float> Shoot::AimSlope() const {
    const auto hit =
        engine::Physics::Cast(_mainCam->ScreenRay(_curPos), kAimRange, ~engine::LayerBit(kUnaimableLayer));
    if (!hit || hit->object->Tag() == tags::kBall) return {};
    // The height of the hit is dropped, so only its direction along the ground counts.
    const Vec3 aim = engine::Normalized(GetObject().ToLocal({hit->point.x, 0, hit->point.z}));
    if (aim.z < kLeastForwardAim) return {};
    // An aim of 0.6 sideways and 0.8 forward gives 0.75. The limit above keeps the slope under 10.
    return aim.x / aim.z;
}

void Shoot::Bend() {
    const Vec2 swipe = _curPos - _prePos;
    // While `firstTouch` is set, a swipe bends the ball sideways only. Otherwise it also lifts or
    // lowers it, with the smaller gain downwards.
    const float verticalGain = firstTouch ? 0 : (swipe.y > 0 ? factorUp : factorDown);
    const float sideways = swipe.x * factorLeftRight;
    // At 0.06 per pixel, 100 pixels to the right make 6: the sideways speed gains 0.8 of that,
    // 4.8, and the spin the full 6.
    SetLocalVelocity(LocalVelocity() + Vec3{sideways * factorLeftRightMultiply, swipe.y * verticalGain, 0});
    _ball->SetAngularVelocity(_ball->AngularVelocity() + engine::kUp * sideways);
}

Vec3 Shoot::LocalVelocity() const {
    return glm::inverse(_ballParent->Rotation()) * _ball->Velocity();
}

void Shoot::SetLocalVelocity(Vec3 velocity) {
    _ball->SetVelocity(_ballParent->Rotation() * velocity);
}

void Shoot::OnFixedStep() {
    ballVelocity = _ball->Velocity();
    const Vec3 ball = GetObject().Position();
    _ballShadow->SetPosition({ball.x, kShadowHeight, ball.z});
}

void Shoot::OnCollisionEnter(const engine::Contact& contact) {
    const std::string tag = contact.otherObject->Tag();
    // Ending the live turn stops OnFrame from restoring the forward speed, so the ball can rebound
    // or drop.
    if (tag == tags::kKeeper || tag == tags::kPost || tag == tags::kNet || tag == tags::kDefender)
        _isShooting = false;
    if (tag == tags::kNet) _ball->SetVelocity(_ball->Velocity() / 3.0f);
    EventBallContact.Raise(contact);
    engine::Log::Info("goal {}", tag);
}

void Shoot::OnTriggerEnter(const engine::Contact& contact) {
    if (contact.otherObject->Tag() == tags::kBonusTarget) ScoreAndTimeManager::instance->TimerIncreased();
}

void Shoot::PlayJump() {
    for (const Ref<DefenderAnimationControl>& defender : defenders) defender->PlayJumpAnimation();
}

void Shoot::enableEffect() {
    // Drops the points gathered during the jump before the trail gets its length back.
    _effect->Clear();
    _effect->seconds = kTrailSeconds;
}

void Shoot::disableTouch() {
    Run(DisableTouchAtEndOfFrame());
}

engine::Routine Shoot::DisableTouchAtEndOfFrame() {
    // A swipe can still be read during the rest of this frame.
    co_await engine::EndOfFrame();
    _enableTouch = false;
}

}  // namespace SoccerStrike
