#pragma once

#include "engine/core/event.h"
#include "engine/core/object_pool.h"
#include "minigames/space/enemies/health_bar.h"

namespace SpaceShooter {

/// The health and the worth of a pooled enemy ship.
class Enemy : public engine::Component {
public:
    int baseHealth = 1;
    int finalHealth = 0;
    int health = 0;
    /// Points, before the multiplier.
    int value = 50;
    engine::Ref<SpaceShooter::HealthBar> HealthBar;
    // The level's own, which last as long as the scene.
    engine::ObjectPool* explosionPool = nullptr;
    engine::ObjectPool* hitEffectPool = nullptr;
    /// Raised once for each life, with the place and `value`.
    engine::Event<engine::Vec3, int> HealthDepleated;

    void Initialize(float multiplier);
    void Damage(int damage);
    void Kill();

private:
    engine::Routine ShowBarForAWhile();
    void Explode();

    engine::Job barShowing_;
};

}  // namespace SpaceShooter
