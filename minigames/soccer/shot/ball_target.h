#pragma once

#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// Keeps a marker where the ball would cross the goal line if it flew straight on. The keeper goes for it.
class BallTarget : public engine::Component {
public:
    static inline Ref<BallTarget> share;

    Ref<Object> _ball;
    Ref<Object> _ballTarget;
    /// Follows the ball, one physics step behind.
    Ref<Object> _ballTargetPrevious;
    /// Lies on the goal line, with its up direction across it.
    Ref<Object> _endPoint;

private:
    void OnCreate() override { share = this; }
    void OnStart() override;
    void OnFixedStep() override;
    Vec3 CrossingPoint() const;

    Ref<engine::Body> _ballRigidBody;
    bool _isShoot = false;
};

}  // namespace SoccerStrike
