/*
 * Answers a finished shot that was a goal with short tweens on the net and the crowd, and with
 * confetti if the area earns a bonus. Misses are ignored.
 */
#include "minigames/soccer/goal/celebration.h"

#include "engine/animation/tween.h"
#include "engine/render/particles.h"
#include "minigames/soccer/goal/goal_determine.h"

namespace SoccerStrike {
namespace {

constexpr float kNetBulge = 0.22f;
constexpr float kCrowdJumpHeight = 0.16f;
constexpr int kCrowdJumps = 5;

}  // namespace

void Celebration::OnStart() {
    GoalDetermine::EventFinishShoot.Listen(*this, [this](bool isGoal, Area area) {
        if (isGoal) Celebrate(IsBonusArea(area));
    });
}

void Celebration::Celebrate(bool withConfetti) {
    // A second goal may come while the first is still celebrated; without this, old and new tweens
    // would write the same scale and position.
    engine::tween::StopAll(*this);
    engine::tween::Value(*this, 0, 1, 0.9f, [this](float share) {
        // Two full swings that die away to nothing, so the net ends in its own shape. At share 1/8
        // the swing is 0.22 * 0.875 = 0.19.
        const float swing = kNetBulge * std::sin(share * 4 * engine::kPi) * (1 - share);
        net->SetLocalScale({1, 1 - swing / 8, 1 + swing});
    });
    engine::tween::Value(*this, 0, kCrowdJumps, 1.6f, [this](float jumps) {
        // The sine is zero at whole numbers, so a whole count of jumps ends on the ground.
        crowd->SetLocalPosition(engine::kUp * kCrowdJumpHeight * std::abs(std::sin(jumps * engine::kPi)));
    });
    if (!withConfetti) return;
    for (const Ref<Object>& cannon : confettiCannons) cannon->Get<engine::ParticleEmitter>()->Play();
}

}  // namespace SoccerStrike
