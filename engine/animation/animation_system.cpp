/*
 * Ties the tween runner to the loop's animation event, and stops the remaining tweens on
 * destruction.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/internal/tween_runner.h"
#include "engine/core/loop.h"

namespace engine {

AnimationSystem::AnimationSystem() {
    Loop::Animation.Listen(*this, tween_runner::Advance);
}

AnimationSystem::~AnimationSystem() {
    tween_runner::StopAll();
}

}  // namespace engine
