#pragma once

#include "engine/audio/sound.h"
#include "engine/core/object.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/contact.h"

namespace KunaiThrow {

/// A knife: it waits, flies up, and sticks in the log or bounces off another knife and comes back.
class Knife : public engine::Component, public engine::ContactHandler {
public:
    /// The impulse of a throw.
    float speed = 1;
    /// Thrown, or in the log from the start.
    bool isFire = false;
    /// Stuck in a log.
    bool isHitted = false;
    engine::Ref<engine::Body2D> rb;
    engine::Ref<engine::BoxCollider2D> boxCollider1;
    engine::Ref<engine::BoxCollider2D> boxCollider2;
    engine::Sound knifeHitsfx;
    engine::Sound ThrowKnifeSfx;

    /// At the spawn point, and not on its way back there after a bounce.
    bool IsReady() const { return !isFire && !return_.IsRunning(); }
    void ThrowKnife();
    /// Bounces off, at the cost of points and of the time it takes to come back.
    void GameOverKnifeBack();
    /// Fades away.
    void DestroyMe();
    void SetSolid(bool solid);
    /// Stops it, and takes it out of the reach of gravity.
    void Halt();

private:
    void OnCreate() override;
    void OnCollisionEnter(const engine::Contact& contact) override;

    engine::Routine DelaywithMovement();

    engine::Job return_;
};

}  // namespace KunaiThrow
