#pragma once

#include "engine/animation/tween.h"
#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// Puts the main camera behind the ball and the back camera behind the goal, and follows the shot.
class CameraManager : public engine::Component {
public:
    static inline Ref<CameraManager> share;
    static inline engine::Event<> EventReset;
    static inline engine::Event<> EventBeginIntroMovement;
    static inline engine::Event<> EventEndIntroMovement;

    /// Has a camera and a TargetTracker.
    Ref<Object> _cameraMain;
    Ref<Object> _cameraBack;
    /// Those whose field of view follows the screen's shape.
    Refs<engine::Camera> _camerasMain;
    Ref<engine::Camera> _cameraMainComponent;
    Ref<Object> goalKeeper;
    Refs<Object> defenders;

    int _FOVportrait = 40, _FOVlandscape = 30;
    float cameraMainDistanceToBall = -5;
    float cameraMainY = 1.7f;
    float yBackCamera = 1;
    bool isPortrait = true;
    float _currentFOV = 0;

    /// Also turns the keeper and the wall to face the ball.
    void reset();
    void updateCameraFOV();
    void turnOn();
    void turnOff();
    void eventShoot() { MoveCameraWhenShoot(); }
    void MoveCameraWhenShoot();
    /// Flies in from the far end of the pitch to the pose of `target`.
    void introMovement(std::function<void()> callback, Ref<Object> target);
    /// `val` is the main camera's yaw.
    void ChangeDependerDirection(float val);

private:
    void OnCreate() override;
    void OnStart() override;

    bool _isCameraMoving = false;
    engine::Tween _tweenCamera;
};

}  // namespace SoccerStrike
