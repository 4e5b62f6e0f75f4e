#pragma once

#include "engine/animation/animator.h"
#include "engine/render/particles.h"

namespace ColorsRoad {

/// Makes the player swell and sparkle when it collects a ball.
class AnimationManager : public engine::Component {
public:
    engine::Ref<engine::Object> Mesh;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleEmitter> particles;

    void OnHitRightBall() {
        particles->Clear();
        particles->Play();
        animator->Trigger("ColorAnim");
    }

    void ResetScale() { Mesh->SetLocalScale(startScale_); }

private:
    void OnStart() override { startScale_ = Mesh->LocalScale(); }

    engine::Vec3 startScale_{1};
};

}  // namespace ColorsRoad
