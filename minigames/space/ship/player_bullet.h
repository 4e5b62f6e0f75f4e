#pragma once

#include "minigames/space/effects/bullet.h"
#include "minigames/space/enemies/enemy.h"

namespace SpaceShooter {

/// A shot of the ship's, which flies the way it points.
class PlayerBullet : public Bullet {
private:
    engine::Vec2 Direction() const override { return GetObject().Up(); }

    bool Hit(engine::Object& target) override {
        const auto enemy = target.Get<Enemy>();
        if (enemy) enemy->Damage(damage);
        return static_cast<bool>(enemy);
    }
};

}  // namespace SpaceShooter
