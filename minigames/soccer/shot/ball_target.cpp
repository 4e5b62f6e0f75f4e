/*
 * From the shoot event until the finish event, each physics step extends the ball's velocity to
 * the plane through `_endPoint` and moves the marker there.
 */
#include "minigames/soccer/shot/ball_target.h"

#include "engine/physics/body.h"
#include "minigames/soccer/goal/goal_determine.h"
#include "minigames/soccer/shot/shoot.h"

namespace SoccerStrike {
namespace {

constexpr float kStillSpeedSquared = 0.001f;
constexpr float kWidestTarget = 5;
constexpr float kHighestTarget = 3;

}  // namespace

void BallTarget::OnStart() {
    _ballRigidBody = _ball->Get<engine::Body>();
    Shoot::EventShoot.Listen(*this, [this] { _isShoot = true; });
    GoalDetermine::EventFinishShoot.Listen(*this, [this](bool, Area) { _isShoot = false; });
}

void BallTarget::OnFixedStep() {
    if (!_isShoot) return;
    _ballTarget->SetPosition(CrossingPoint());
    _ballTargetPrevious->SetPosition(_ball->Position());
}

Vec3 BallTarget::CrossingPoint() const {
    const Vec3 velocity = _ballRigidBody->Velocity();
    if (glm::dot(velocity, velocity) <= kStillSpeedSquared) return {};

    const Vec3 ball = _ball->Position();
    const float approach = glm::dot(velocity, _endPoint->Up());
    // A ball flying along the plane has no crossing, and the division below would blow up.
    if (std::abs(approach) < 1e-4f) return {ball.x, ball.y, _endPoint->Position().z};

    // From (2, 1, -10) at velocity (1, 0.5, 20), with the plane at z = 0, the time is 0.5 and the
    // point (2.5, 1.25, 0).
    const Vec3 point = ball + velocity * (glm::dot(_endPoint->Position() - ball, _endPoint->Up()) / approach);
    return {std::clamp(point.x, -kWidestTarget, kWidestTarget), std::clamp(point.y, 0.0f, kHighestTarget),
            point.z};
}

}  // namespace SoccerStrike
