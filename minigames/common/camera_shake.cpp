/*
 * Moves the object to a random point about its resting place each frame, and exactly onto it when
 * time runs out.
 */
#include "minigames/common/camera_shake.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace minigames {

void CameraShake::Start() {
    // Mid-shake the object is off its place, so the stored one is kept.
    if (!IsShaking()) restPosition_ = GetObject().LocalPosition();
    secondsLeft_ = shakeDuration;
}

void CameraShake::OnFrame() {
    if (!IsShaking() || engine::Time::Delta() == 0) return;
    secondsLeft_ -= engine::Time::Delta() * decreaseFactor;
    const engine::Vec3 jolt =
        IsShaking() ? engine::Random().InsideUnitSphere() * shakeAmount : engine::Vec3{};
    GetObject().SetLocalPosition(restPosition_ + jolt);
}

}  // namespace minigames
