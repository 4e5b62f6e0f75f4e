#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/physics/contact.h"
#include "engine/render/sprite.h"

namespace SpaceShooter {

/// What a pick-up does for the ship.
enum class PowerUp { Shield, Health, levelUp };

/// A falling pick-up, which draws its own kind when it starts.
class PowerUpObject : public engine::Component, public engine::ContactHandler {
public:
    PowerUp powerUp = PowerUp::levelUp;
    /// For a level-up, and for a shield.
    std::array<engine::Sprite, 2> visuals;
    /// Units a second.
    float speed = 5;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(const engine::Contact& contact) override;
};

}  // namespace SpaceShooter
