/*
 * Drives the camera in the fixed step by how far the thrown ball is from where `RecordStart` last
 * saw it. `AdvancePhase` picks the phase, and then `CatchUpWithBall`, `Ride` or `Settle` sets the
 * pose. The first two also change `timer`, which decides how long settling takes. `Arrive` sets
 * `done`, which stops the steps until `ResetCamProps`.
 */
#include "minigames/bowling/camera_follow.h"

#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "minigames/bowling/ball.h"
#include "minigames/bowling/pin_behaviour.h"
#include "minigames/bowling/score.h"
#include "minigames/common/camera_shake.h"

namespace bowling {
namespace {

using engine::Vec3;

constexpr float kSideOffset = -0.5f;
constexpr float kBankDegrees = -10;

float DistanceSquared(Vec3 from, Vec3 to) {
    return glm::dot(to - from, to - from);
}

float Squared(float value) {
    return value * value;
}

}  // namespace

void CameraFollow::OnStart() {
    startPosition = GetObject().LocalPosition();
    startRotation = GetObject().LocalRotation();
    RecordStart();
}

void CameraFollow::OnFrame() {
    if (engine::Input::KeyPressed(engine::Key::I)) cameraShake->Start();
}

// Puts the start's x half a unit below the ball's, so a ball at 2 gives 1.5. The marker shifts by
// the same amount, and the start is recorded again because travel and the riding offset are
// measured from it.
void CameraFollow::OnBallMoving(float xBallPos) {
    const Vec3 shift = engine::kRight * (xBallPos + kSideOffset - startPosition.x);
    startPosition += shift;
    GetObject().SetLocalPosition(startPosition);
    movingCamPostion->Move(shift);
    RecordStart();
}

// Travel is measured from where the ball lies at this call, so the ball has to be back in its
// place first. Listeners to `Returned` already find the camera at its start.
void CameraFollow::ResetCamProps() {
    GetObject().SetLocalPosition(startPosition);
    GetObject().SetLocalRotation(startRotation);
    RecordStart();
    currentPhase = kWaitingPhase;
    timer = 0;
    done = false;
    Returned.Raise();
}

void CameraFollow::RecordStart() {
    mainBallPosition = ballBehaviour->GetObject().Position();
    mainCamPosition = GetObject().Position();
    mainCamRotation = GetObject().WorldEuler();
    movingCamPositionDiffrence = mainBallPosition - movingCamPostion->Position();
    endPointDistance = DistanceSquared(movingCamPostion->Position(), endPoint->Position());
}

void CameraFollow::OnFixedStep() {
    // However wide a swing is, it is no throw.
    if (done || !ballBehaviour->IsThrown()) return;
    const float travelSquared = DistanceSquared(mainBallPosition, ballBehaviour->GetObject().Position());
    AdvancePhase(travelSquared);

    if (currentPhase == kSettlingPhase) {
        Settle();
    } else if (currentPhase == kRidingPhase) {
        Ride();
    } else if (currentPhase != kWaitingPhase) {
        CatchUpWithBall(travelSquared);
    }
}

void CameraFollow::AdvancePhase(float travelSquared) {
    // A ball that has stopped short will pass no more marks, and its roll must still be counted.
    const bool hasStopped = ballBehaviour->HasComeToRest();
    // One step can pass several marks, and a stopped ball runs through all that remain. Both sides
    // are squared, so the share 0.3 stands for 0.09 of `endPointDistance`.
    while (currentPhase < kSettlingPhase &&
           (hasStopped || travelSquared > Squared(phasesPercetage[currentPhase]) * endPointDistance)) {
        if (++currentPhase == kSettlingPhase) stopCamPosition = GetObject().Position();
    }
}

Vec3 CameraFollow::RidingPosition() const {
    return ballBehaviour->GetObject().Position() - movingCamPositionDiffrence;
}

void CameraFollow::CatchUpWithBall(float travelSquared) {
    const float caughtUpSquared = Squared(phasesPercetage[kRidingPhase - 1]) * endPointDistance;
    // The ratio of squares eases the camera in: halfway to the mark, the share is only 0.25.
    const float share = engine::Clamp01(travelSquared / caughtUpSquared);
    GetObject().SetPosition(engine::Lerp(mainCamPosition, RidingPosition(), share));
    GetObject().SetWorldEuler({mainCamRotation.x, mainCamRotation.y, kBankDegrees * share});
    timer -= engine::Time::Delta();
}

void CameraFollow::Ride() {
    GetObject().SetPosition(RidingPosition());
    // Catching up left `timer` negative by the seconds it took. After 0.4 s of that and 1 s of
    // riding, it goes from -0.4 to 0.8 and down to 0.3, so settling takes 0.7 s.
    if (timer < 0) timer = timer / 2 + 1;
    timer -= engine::Time::Delta() / 2;
}

void CameraFollow::Settle() {
    if (timer >= 1) {
        Arrive();
        return;
    }
    timer += engine::Time::Delta();
    GetObject().SetRotation(
        engine::Slerp(engine::Euler(mainCamRotation), endPoint->Rotation(), engine::Clamp01(timer)));
    GetObject().SetPosition(engine::Lerp(stopCamPosition, endPoint->Position(), timer));
}

void CameraFollow::Arrive() {
    done = true;
    score->active = true;
    // `active` is set before this exit, so a roll that hits no pin is counted too.
    if (!PinBehaviour::IsAnyHit(score->pinBehaviours)) return;
    ballBehaviour->PlayPinHitEffect();
    cameraShake->Start();
    engine::Device::Vibrate();
}

}  // namespace bowling
