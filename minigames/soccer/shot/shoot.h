#pragma once

#include "engine/device/device.h"
#include "engine/input/pointer_handler.h"
#include "engine/physics/contact.h"
#include "minigames/soccer/goal/area.h"
#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

class DefenderAnimationControl;

/// The heading, in degrees, from a place on the pitch to the middle of the goal.
float YawTowardsGoal(Vec3 place);

/// Lives on the ball: places it, turns the player's swipe into a kick, and keeps it at its forward speed.
/// The ball's parent stands in the middle of the goal and is turned so that its z axis is the line of play.
class Shoot : public engine::Component, public engine::ContactHandler, public engine::PointerHandler {
public:
    static constexpr float kBallRadius = 0.16f;
    /// A swipe aims past whatever is on this layer.
    static constexpr int kUnaimableLayer = 2;

    static inline Ref<Shoot> share;
    static inline engine::Event<> EventShoot;
    static inline engine::Event<> EventDidPrepareNewTurn;
    static inline engine::Event<const engine::Contact&> EventBallContact;
    // Read-outs for the tuning panels.
    static inline engine::Event<float> EventChangeSpeedZ;
    static inline engine::Event<float> EventChangeBallZ;
    static inline engine::Event<float> EventChangeBallX;
    static inline engine::Event<float> EventChangeBallLimit;

    Ref<engine::Body> _ball;
    Ref<Object> _ballTarget;
    Ref<Object> _ballShadow;
    Ref<engine::Trail> _effect;
    Refs<DefenderAnimationControl> defenders;

    /// A second swipe bends the ball only while it is further than this from the goal line.
    float _ballControlLimit = 0;
    bool _enableTouch = true;
    bool _isInTutorial = false;
    float _speedMin = 18, _speedMax = 30;
    float _distanceMinZ = 16.5f, _distanceMaxZ = 30;
    float _distanceMinX = -15, _distanceMaxX = 15;

    /// The forward speed of this turn's shot.
    float _zVelocity = 0;
    /// Where the ball was placed, and where a turn from the same position puts it.
    float BallPositionX = 0, BallPositionZ = -22;
    Vec3 ballVelocity;
    /// The swipe went so far sideways that the keeper does not bother to dive.
    bool outOfRange = false;

    /// Prepares a turn from a random place.
    virtual void reset();
    virtual void reset(float x, float z);
    virtual void goalEvent(bool isGoal, Area area);

    void calculateFactors();
    void mouseBegin(Vec2 pos) { _curPos = _prePos = beginPos = pos; }
    /// Kicks, or bends a ball that has been kicked.
    void mouseMove(Vec2 pos);
    void PlayJump();
    void enableEffect();
    void enableTouch() { _enableTouch = true; }
    /// From the end of the frame.
    void disableTouch();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// In the frame of the ball's parent.
    Vec3 LocalVelocity() const;
    void SetLocalVelocity(Vec3 velocity);

    Ref<Object> _ballParent;
    /// The turn is live: neither a result nor a blocking collision has ended it.
    bool _isShooting = true;

private:
    void OnFixedStep() override;
    void OnLateFrame() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnCollisionEnter(const engine::Contact& contact) override;
    void OnTriggerEnter(const engine::Contact& contact) override;

    void ReadSwipe();
    void Kick();
    /// Sideways over forward, towards what lies under the pointer; empty when that is nothing to aim at.
    std::optional<float> AimSlope() const;
    void Bend();
    engine::Routine DisableTouchAtEndOfFrame();

    Ref<engine::Camera> _mainCam;
    bool _isShoot = false;
    bool _canControlBall = true;
    bool ballTouched = false;
    /// A swipe has been released within the last second.
    bool firstTouch = false;
    engine::Job touchTimer_;
    Vec2 beginPos, _prePos, _curPos;

    float minDistance = 100;
    // Speed gained for each pixel of a swipe, and the same for a swipe across the screen as it first was.
    float factorUp = 0, factorDown = 0, factorLeftRight = 0;
    float factorUpConstant = 0, factorDownConstant = 0, factorLeftRightConstant = 0;
    float factorLeftRightMultiply = 0.8f;
    float screenWidth = 0, screenHeight = 0;
    engine::Orientation orientation = engine::Orientation::Portrait;
};

}  // namespace SoccerStrike
