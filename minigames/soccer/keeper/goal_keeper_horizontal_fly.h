#pragma once

#include "engine/animation/curve.h"
#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

class GoalKeeper;

/// Carries the keeper sideways: by steps before a dive, through the air during it, and on the grass after it.
class GoalKeeperHorizontalFly : public engine::Component {
public:
    static inline Ref<GoalKeeperHorizontalFly> share;
    /// Carries a quarter of the distance.
    static inline engine::Event<float> EventChangeFlyDistance;
    static inline engine::Event<bool> EventChangeIsAIControl;

    /// How far he can fly beyond the reach of the dive itself.
    float _deltaDistance = 1;
    /// He corrects his flight during the first half of a dive.
    bool _superGoalKeeper = false;
    /// The share of the flight covered, over the dive's progress.
    engine::Curve _curve = engine::Curve::Linear();
    float _postSaveMoveDuration = 1;

    bool IsAIControl() const { return _isAIControl; }
    /// Also sets the level that goes with it.
    void SetIsAIControl(bool isAIControl);
    /// For a person who keeps goal; he steps until no finger is down.
    void MoveGKToLeft();
    void MoveGKToRight();

    void eventShoot() { _isShoot = true; }
    void finishShoot() { _isShoot = false; }
    void setFlyDistance(float distance);
    void calculateFlyingDistance();
    void moveAfterSave();
    void reset();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void FollowShot();
    void SetX(float x);

    Ref<GoalKeeper> _goalKeeper;
    Ref<engine::Animator> _animator;
    bool _isAIControl = true;
    bool _isShoot = false;
    float beginX = 0, endX = 0;
    float _sign = 1;
    float _postSaveMoveSpeed = 1;
    float _postSaveMoveDurationDeltaTime = 0;
    bool isSaving = false;
    bool justFinishSaving = false;
};

}  // namespace SoccerStrike
