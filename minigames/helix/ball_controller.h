#pragma once

#include "engine/animation/animator.h"
#include "engine/core/template.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"

namespace HelixJump {

/// The ball: bounces on the spot, and finds out what each landing is worth.
class BallController : public engine::Component, public engine::ContactHandler {
public:
    enum class ForceKind { Force, Impulse };

    engine::Ref<engine::Body> rb;
    engine::Ref<engine::Object> ballMesh;
    /// Times the length of a step, it is what each bounce applies.
    float impulseForce = 0;
    ForceKind forceKind = ForceKind::Impulse;
    /// The mesh turns by `angle` degrees every `time` seconds.
    float time = 0;
    float angle = 0;
    engine::Ref<engine::Object> wrongHitParticle;
    /// The paint that a landing leaves.
    engine::Template ballHitEffect;
    engine::Refs<engine::Object> hitManyPartsEffect;
    /// Has the states "Idle", "Bounce" and "Fade".
    engine::Ref<engine::Animator> ballFadedAnim;

    /// Rings passed since the last bounce, by falling or otherwise.
    int perfectPass = 0;
    bool isHitWrongPart = false;
    int wrongHitCount = 0;

    void StartGame();
    void ResetBall() { GetObject().SetPosition(startPos); }
    void ShowStreak(bool shown);

private:
    void OnStart() override { startPos = GetObject().Position(); }
    void OnFixedStep() override;
    void OnCollisionEnter(const engine::Contact& contact) override { Land(*contact.otherObject); }
    // A landing that comes while contacts are ignored would otherwise leave the ball lying there for good.
    void OnCollisionStay(const engine::Contact& contact) override { Land(*contact.otherObject); }

    void Land(engine::Object& part);
    void HitDeathPart();
    engine::Routine OnHitDeathPart();
    void LeavePaint(engine::Object& part);

    engine::Vec3 startPos;
    bool ignoreNextCollision = false;
    bool onJump = false;
    engine::Job wrongHit_;
};

}  // namespace HelixJump
