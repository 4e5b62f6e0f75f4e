#pragma once

#include <optional>

#include "engine/audio/sound.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/input/pointer_handler.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"

namespace minigames {
class Match;
}

namespace bowling {

class CameraFollow;
class SliderBehaviour;
class SwingTutorial;

enum class BallState {
    Idle,
    /// Being placed sideways.
    Direction,
    /// Being swung.
    Shooting,
};

/// The ball, which hangs below its parent like a pendulum. One finger places it or swings and throws it.
class ball : public engine::Component,
             public engine::PointerHandler,
             public engine::DragHandler,
             public engine::ContactHandler {
public:
    static constexpr float kArmLength = 2.5f;
    /// The curve takes hold from this z on.
    static constexpr float kCurveZoneZ = -30;

    engine::Event<> Thrown;

    engine::Ref<minigames::Match> match;
    engine::Ref<engine::Body> body;
    engine::Ref<CameraFollow> cameraFollow;
    engine::Ref<SliderBehaviour> sliderBehaviour;
    engine::Ref<SwingTutorial> tutorial;
    /// The effects' heights are measured from it.
    engine::Ref<engine::Object> lane;
    engine::Ref<engine::Object> hitEffectParticle;
    engine::Ref<engine::Object> ballHitEffect;
    engine::Sound bowling1;
    engine::Sound pinhit;

    /// Acts for one physics step.
    float Force = 0;
    /// How far from the middle of the lane it can be placed.
    float xBoundary = 0;
    /// The degrees it rolls for each unit that it is moved sideways.
    float xRotationFactor = 0;
    /// The degrees of swing for each unit of the finger's height in the world.
    float yRotationFactor = 0;
    int minShootingAngle = 0;
    int maxShootingAngle = 0;
    /// A drag is read as placing or as swinging once it has taken more steps than this.
    int maxStepsCheck = 0;

    BallState ballState = BallState::Idle;
    /// The curve, in x.
    engine::Vec3 ballLastDir;
    bool blockBallControl = false;

    bool IsThrown() const { return thrown_; }
    /// Whether it has been thrown and has since stopped.
    bool HasComeToRest() const;
    /// Back to the hand, in the middle of the lane.
    void ResetBallProps();
    void EnableBallController() { blockBallControl = false; }
    /// The crash and the flash of a ball that has met the pins.
    void PlayPinHitEffect();

private:
    void OnFrame() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnCollisionEnter(const engine::Contact& contact) override;

    bool TakesInput() const;
    engine::Vec3 WorldPoint(engine::Vec2 screenPoint) const;
    void ChooseMode(engine::Vec3 point, float screenX);
    void Swing(float fingerHeight);
    void Place(float screenX);
    void Throw();
    void SetSwingAngle(float degrees);
    void ForgetDrag();
    engine::Routine ShowHitEffect();

    /// The finger that holds it.
    std::optional<int> touchId_;
    /// Its distance from the camera when it was touched; the swing must not move the finger's plane.
    float touchDepth_ = 0;
    engine::Vec2 firstPos;
    engine::Vec3 lastPos;
    float lastDragXPos = 0;
    int maxMoveCheck = 0;
    /// The drag's mode has been chosen.
    bool canMove = false;
    bool isFirstHit = false;
    bool thrown_ = false;
    float stillSeconds_ = 0;
};

}  // namespace bowling
