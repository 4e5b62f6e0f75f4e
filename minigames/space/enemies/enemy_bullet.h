#pragma once

#include "minigames/space/effects/bullet.h"
#include "minigames/space/ship/player_controller.h"

namespace SpaceShooter {

/// A shot that falls straight down on the ship.
class EnemyBullet : public Bullet {
private:
    engine::Vec2 Direction() const override { return -engine::kUp; }

    bool Hit(engine::Object& target) override {
        const auto player = target.Get<PlayerController>();
        if (player) player->Damage(damage);
        return static_cast<bool>(player);
    }
};

}  // namespace SpaceShooter
