#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/core/object_pool.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/ui/label.h"
#include "minigames/common/camera_shake.h"
#include "minigames/common/match.h"
#include "minigames/space/ship/power_up_object.h"

namespace SpaceShooter {

/// The player's ship: it follows the finger, fires by itself, and gains and loses cannon levels.
class PlayerController : public engine::Component {
public:
    static constexpr float xBoundary = 2.5f;
    static constexpr float yBoundary = 4;

    engine::Ref<minigames::Match> match;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<minigames::CameraShake> cameraShake;
    /// Has the flag "Invincible" and the states "SideCannons" and "FrontCannons".
    engine::Ref<engine::Animator> anim;
    /// Has the state "Fire".
    engine::Ref<engine::Animator> powerupAnim;
    engine::Ref<engine::ParticleEmitter> powerUpEffect;
    engine::Ref<engine::ParticleEmitter> explosion;
    engine::Ref<engine::Object> shieldObj;
    engine::Ref<engine::Object> sideCannon;
    engine::Ref<engine::Object> frontCannons;
    engine::Ref<engine::Label> healthText;
    engine::Sound fireSound;
    engine::Sound powerUpSound;

    engine::Template bullet;
    engine::ObjectPool bulletpool;
    /// The nose, the two side cannons and the two front cannons.
    std::array<engine::Ref<engine::Object>, 5> shootpoints;

    /// Units a second.
    float movementSpeed = 1;
    /// Seconds between volleys.
    float fireRate = 0.5f;
    float invincibleTime = 2;
    int level = 1;
    int maxLevel = 6;
    int startHealth = 3;
    /// A hit costs a level, points or a life, and never this.
    int health = 3;
    int tookDamageCount = 0;
    bool hasShield = false;
    bool invincible = false;
    bool canFire = false;
    bool isgameStarted = false;
    bool isGameFinished = false;

    engine::Event<> onAsyncGameFinished;
    engine::Event<> powerUpCollected;

    void OnGameStarted();
    void OnGameEnd() { isGameFinished = true; }

    /// Aims the ship at the first finger, within the boundaries.
    void GetTargetPosition();

    /// A volley of the present level, if one is due.
    void Fire();
    void Shoot2Bullets(engine::Vec3 mainPos);
    void Shoot3Bullets();

    /// Every hit weighs the same, whatever its `damage`.
    void Damage(int damage);
    /// Ends the invincibility after its time, and takes the shield with it.
    engine::Routine RemoveInvincible();

    void ActivatePowerUp(PowerUp powerUp);
    void LevelUp();
    void LevelDowngrade();
    void HealthPlus();
    void ActivateShield() { SetShield(true); }
    void RemoveShield() { SetShield(false); }

private:
    void OnCreate() override { moveTarget = GetObject().Position(); }
    void OnFrame() override;

    /// The way the nose points.
    void Shoot(engine::Vec3 position);
    void SetLevel(int newLevel);
    void SetHealth(int newHealth);
    void SetShield(bool on);
    void SetInvincible(bool on);

    engine::Vec3 moveTarget{0};
    double nextFire = 0;
};

}  // namespace SpaceShooter
