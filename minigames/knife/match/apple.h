#pragma once

#include "engine/audio/sound.h"
#include "engine/core/object.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/contact.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"

namespace KunaiThrow {

/// An apple on the rim of a log, cut by a knife that lands on it.
class Apple : public engine::Component, public engine::ContactHandler {
public:
    static inline engine::Ref<Apple> instance;

    /// The halves and the juice.
    std::vector<engine::ParticleEffect> splatApple;
    engine::Ref<engine::SpriteRenderer> Sprite;
    engine::Sound appleHitSfx;
    engine::Ref<engine::Body2D> rb;

private:
    void OnCreate() override;
    void OnStart() override { instance = this; }
    void OnTriggerStay(const engine::Contact& contact) override;
};

}  // namespace KunaiThrow
