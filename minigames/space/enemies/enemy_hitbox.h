#pragma once

#include "engine/physics/contact.h"
#include "minigames/space/enemies/enemy.h"
#include "minigames/space/ship/player_controller.h"

namespace SpaceShooter {

/// Hurts the ship that an enemy touches; a shielded ship destroys the enemy in return.
class EnemyHitbox : public engine::Component, public engine::ContactHandler {
public:
    int damage = 1;

private:
    void OnTriggerEnter(const engine::Contact& contact) override {
        const auto player = contact.otherObject->Get<PlayerController>();
        if (!player) return;
        player->Damage(damage);
        if (player->hasShield) GetObject().Get<Enemy>()->Kill();
    }
};

}  // namespace SpaceShooter
