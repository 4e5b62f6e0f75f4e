#pragma once

#include "engine/animation/curve.h"
#include "engine/physics/contact.h"
#include "minigames/soccer/keeper/arm_system.h"
#include "minigames/soccer/wall/country.h"

namespace SoccerStrike {

/// Decides where the keeper stands, and when and how he goes for the ball.
class GoalKeeper : public engine::Component, public engine::ContactHandler {
public:
    static inline Ref<GoalKeeper> share;
    static inline engine::Event<> EventBallHitGK;

    Ref<Object> _ball;
    Ref<Object> _ballTarget;
    Ref<engine::Animator> _animator;
    /// Of the hidden copy.
    Ref<engine::Animator> _animatorSave;
    ArmSystem armLeft, armRight;

    /// How strongly a hand goes for the ball: over the dive's progress, over the ball's depth, and overall.
    engine::Curve movraFreeHitWeight, distanceWeight;
    float _weight = 1;
    // The ranges, sideways and upwards, that his dives cover.
    float _minDistance = 0.4f, _maxDistance = 2.4f;
    float _minHeight = 0.3f, _maxHeight = 1.8f;
    /// How much of a dive he skips for each second that he is late.
    float _predictFactor = 2;
    /// The share of a dive's lead time that he takes; less is a later reaction.
    float _delayFactor = 1;
    float _goalKeeperZ = -0.5f;
    bool isEvaluateTarget = true;

    // Where the ball is heading, each 0..1.
    float _direction = 0.5f, _distance = 0, _height = 0;
    float hitWeight = 0;
    /// The length of the last save.
    float trueLength = 0;
    /// 1 until the ball has touched him or a post in this shot, then 0.
    int _isTouchedTheBall = 1;

    void reset();
    /// Puts him on the line that halves the angle under which the ball sees the goal.
    void placeGK();
    void eventShootBegin() { _isJumped = _isShootEnd = false; }
    void eventShootFinish() { _isShootEnd = true; }
    void evaluateTarget();
    void updateParamToAnimator();
    void checkJump();
    void doJump(float startTime);
    float GetHitWeight(const engine::Curve& curve) const;
    void setUniform(Country country);

private:
    void OnCreate() override { share = this; }
    void OnStart() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnCollisionEnter(const engine::Contact& contact) override;
    void ReachForBall();

    /// A save has been started, and its state not yet seen.
    bool isShot = false;
    bool updateParams = true;
    bool _updateDirection = true;
    /// He has made up his mind for this shot.
    bool _isJumped = true;
    bool _isShootEnd = true;
    engine::Job landing_;
};

}  // namespace SoccerStrike
