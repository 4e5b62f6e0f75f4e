/*
 * Places the cameras for a kick and moves the main one, in a world whose goal stands at the
 * origin. A reset puts cameras, keeper and defenders in their starting pose; the next shot then
 * lifts the main camera while its TargetTracker keeps it turned to the ball. The lift and the
 * intro flight share one tween handle, which reset stops before it places anything.
 */
#include "minigames/soccer/camera/camera_manager.h"

#include "engine/animation/spline.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "minigames/soccer/camera/target_tracker.h"
#include "minigames/soccer/shot/shoot.h"

namespace SoccerStrike {
namespace {

constexpr float kTiltDegrees = 6;
constexpr float kBackCameraDistance = 10;
constexpr float kRiseHeight = 3;
constexpr float kRiseSeconds = 1;
constexpr float kIntroSeconds = 6;
constexpr float kIntroPeakHeight = 6;
const Vec3 kIntroStart{0, 1.5f, -60};

void SetYaw(Object& object, float degrees) {
    const Vec3 euler = object.WorldEuler();
    object.SetWorldEuler({euler.x, degrees, euler.z});
}

Vec3 AtHeight(Vec3 point, float y) {
    return {point.x, y, point.z};
}

}  // namespace

void CameraManager::OnCreate() {
    share = this;
    _cameraMainComponent = _cameraMain->Get<engine::Camera>();
}

void CameraManager::OnStart() {
    Shoot::EventShoot.Listen(*this, &CameraManager::eventShoot);
}

void CameraManager::reset() {
    // Both must let go before the camera is placed: a running tween would carry it off again, and
    // the tracker would overwrite its rotation in the next late frame.
    _tweenCamera.Stop();
    _cameraMain->Get<TargetTracker>()->target = {};
    _isCameraMoving = false;
    updateCameraFOV();
    EventReset.Raise();

    const Vec3 ball = Shoot::share->GetObject().Position();
    const Vec3 towardsGoal = engine::Normalized(-AtHeight(ball, 0));
    const float yaw = YawTowardsGoal(ball);
    // The distance is negative, so this steps back from the ball: at z = -20 straight in front of
    // the goal, -5 puts the camera at z = -25.
    _cameraMain->SetPosition(AtHeight(ball + towardsGoal * cameraMainDistanceToBall, cameraMainY));
    _cameraMain->SetWorldEuler({kTiltDegrees, yaw, 0});
    if (_cameraBack) {
        _cameraBack->SetPosition(AtHeight(towardsGoal * kBackCameraDistance, yBackCamera));
        _cameraBack->LookAt(ball);
    }
    SetYaw(*goalKeeper, yaw + 180);
    ChangeDependerDirection(yaw);
}

void CameraManager::ChangeDependerDirection(float val) {
    for (const Ref<Object>& defender : defenders) SetYaw(*defender, val - 180);
}

void CameraManager::updateCameraFOV() {
    // A square screen counts as landscape.
    isPortrait = engine::Screen::Size().y > engine::Screen::Size().x;
    _currentFOV = static_cast<float>(isPortrait ? _FOVportrait : _FOVlandscape);
    for (const Ref<engine::Camera>& camera : _camerasMain) {
        if (!camera->orthographic) camera->fieldOfView = _currentFOV;
    }
}

void CameraManager::turnOn() {
    _cameraMain->SetActive(true);
    _cameraBack->SetActive(false);
}

void CameraManager::turnOff() {
    _cameraMain->SetActive(false);
    _cameraBack->SetActive(false);
}

void CameraManager::MoveCameraWhenShoot() {
    // One lift for each reset: until that clears the flag, further shots change nothing here.
    if (std::exchange(_isCameraMoving, true)) return;
    _cameraMain->Get<TargetTracker>()->target = Shoot::share->GetObject();
    _tweenCamera = engine::tween::Position(_cameraMain, _cameraMain->Position() + engine::kUp * kRiseHeight,
                                           kRiseSeconds);
}

void CameraManager::introMovement(std::function<void()> callback, Ref<Object> target) {
    EventBeginIntroMovement.Raise();
    const Vec3 end = target->Position();
    // The middle point lies halfway along the ground but at the peak height: a flight that ends at
    // z = -25 passes z = -42.5 at height 6. The target's pose is copied here, so its later
    // movements are not followed.
    const engine::Spline path({kIntroStart, AtHeight((kIntroStart + end) / 2.0f, kIntroPeakHeight), end});
    const auto fly = [this, path, endRotation = target->Rotation()](float share) {
        _cameraMain->SetPosition(path.PointAt(path.Length() * share));
        _cameraMain->SetRotation(engine::Slerp(engine::Euler({}), endRotation, share));
    };
    // Shows the start of the flight at once instead of leaving the old pose until the tween's
    // first step.
    fly(0);
    _tweenCamera.Stop();
    _tweenCamera = engine::tween::Value(*this, 0, 1, kIntroSeconds, fly)
                       .With(engine::Ease::InOutQuad)
                       .Then([callback = std::move(callback)] {
                           // The callback may be empty, and calling an empty std::function throws.
                           if (callback) callback();
                           EventEndIntroMovement.Raise();
                       });
}

}  // namespace SoccerStrike
