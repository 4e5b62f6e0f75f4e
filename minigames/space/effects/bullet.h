#pragma once

#include "engine/physics/body_2d.h"
#include "engine/physics/contact.h"
#include "minigames/space/effects/disable_after.h"

namespace SpaceShooter {

/// A pooled shot that flies straight on until it hits or its time is up.
class Bullet : public DisableAfter, public engine::ContactHandler {
public:
    /// Units a second.
    float speed = 1;
    int damage = 1;

private:
    virtual engine::Vec2 Direction() const = 0;
    /// Damages `target` if it is of the kind this shot is meant for, and says whether it was.
    virtual bool Hit(engine::Object& target) = 0;

    void OnEnable() final {
        DisableAfter::OnEnable();
        GetObject().Get<engine::Body2D>()->SetVelocity(Direction() * speed);
    }

    void OnTriggerEnter(const engine::Contact& contact) final {
        if (Hit(*contact.otherObject)) GetObject().SetActive(false);
    }
};

}  // namespace SpaceShooter
