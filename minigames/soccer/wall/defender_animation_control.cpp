/*
 * Builds a defender's idle, jump and fall from poses written in code, and switches between them
 * during play. AddMoves puts the three states on an animator, and OnStart fetches the animator
 * from the figure's object. After that the jump is asked for by a call, while the fall starts from
 * a collision with the ball.
 */
#include "minigames/soccer/wall/defender_animation_control.h"

#include "engine/animation/animator.h"
#include "engine/figure/figure_pose.h"

namespace SoccerStrike {
namespace {

using engine::Ease;
using engine::FigurePose;

constexpr const char* kIdle = "idle";
constexpr const char* kJump = "root|Defender_Jump";
constexpr const char* kFall = "root|Fall_Down";

/// With the hands folded low in front.
FigurePose Braced(float rise, float kneeDegrees) {
    // Each limb's pose serves both sides, so the figure stays symmetrical.
    const FigurePose::Limb arm{.forward = 10, .outward = 2, .bend = 38, .swing = -58};
    // The thigh swings forward by half the knee's bend, which keeps the foot under the hip if
    // thigh and shin are equally long: a bend of 24 gives 12.
    const FigurePose::Limb leg{.forward = kneeDegrees / 2, .outward = 4, .bend = kneeDegrees};
    return {{0, rise, 0}, {}, {kneeDegrees / 4, 0, 0}, {}, arm, arm, leg, leg};
}

FigurePose Toppled(Vec3 offset, float degrees, float legLift) {
    const FigurePose::Limb arm{.forward = 20, .outward = 65, .bend = 25};
    // One leg lifts by half as much as the other, so that they do not move as one.
    return {offset, {-degrees, 0, 0}, {}, {15, 0, 0}, arm, arm, {legLift, 12, 40}, {legLift / 2, 10, 15}};
}

}  // namespace

void DefenderAnimationControl::AddMoves(engine::Animator& animator) {
    using engine::PoseClip;
    const FigurePose standing = Braced(0, 6);
    animator.AddState(kIdle,
                      PoseClip({{0, standing}, {0.7f, Braced(-0.02f, 24)}, {1.4f, standing}}).Looping());
    // Starts and ends in the standing pose, with which the idle clip also begins, so that the
    // change to idle shows no jerk.
    animator.AddState(kJump,
                      PoseClip({{0, standing},
                                {0.12f, Braced(-0.13f, 65)},
                                {0.42f, Braced(0.32f, 30), Ease::OutQuad},
                                {0.7f, Braced(-0.12f, 62), Ease::InQuad},
                                {0.95f, standing}}),
                      kIdle);
    animator.AddState(kFall, PoseClip({{0, Toppled({0, 0.1f, -0.15f}, 25, 20)},
                                       {0.45f, Toppled({0, -0.76f, -0.7f}, 88, 55), Ease::InQuad},
                                       {0.8f, Toppled({0, -0.78f, -0.8f}, 90, 20)}}));
}

void DefenderAnimationControl::OnStart() {
    animator = DefenderAnimator->Get<engine::Animator>();
}

void DefenderAnimationControl::PlayJumpAnimation() {
    // One who is not in the wall would make up for it when he next is.
    if (IsRunning() && animator) animator->Play(kJump);
}

void DefenderAnimationControl::OnCollisionEnter(const engine::Contact& contact) {
    // Another touch of the ball does not restart a fall.
    if (contact.otherObject->Tag() != tags::kBall || !animator || animator->StateName() == kFall) return;
    animator->Play(kFall, 0, 0.12f);
}

}  // namespace SoccerStrike
