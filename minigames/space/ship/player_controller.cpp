/*
 * Moves the ship, fires its volleys and settles hits and power-ups. OnFrame does nothing until
 * OnGameStarted has filled the pool, and stops after OnGameEnd. The cannon level links the rest:
 * power-ups raise it, hits lower it, and Fire picks the volley by it. Level changes go through
 * SetLevel, which keeps the visible cannons in step.
 */
#include "minigames/space/ship/player_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "minigames/space/effects/spawn.h"
#include "minigames/space/session/score_manager.h"

namespace SpaceShooter {

namespace {

using engine::Vec3;

// Indexes shootpoints, so the order must stay that in which AddShip fills the array.
enum ShootPoint { kNose, kLeftSide, kRightSide, kLeftFront, kRightFront };

constexpr int kPooledBullets = 30;
constexpr int kTwinLevel = 2;
constexpr int kTripleLevel = 3;
constexpr int kFanLevel = 4;
constexpr int kSideCannonsLevel = 5;
constexpr int kFrontCannonsLevel = 6;
constexpr float kFanDegrees = 12;
constexpr float kTwinOffset = 0.05f;
constexpr engine::Vec2 kTripleOffset{0.1f, -0.05f};
/// Fire is held while new cannons unfold.
constexpr float kUnfoldSeconds = 1.2f;

}  // namespace

void PlayerController::OnGameStarted() {
    SetHealth(startHealth);
    bulletpool = engine::ObjectPool(bullet, engine::Object::Create("Bullets"), kPooledBullets);
    isgameStarted = true;
}

void PlayerController::OnFrame() {
    if (!isgameStarted || isGameFinished) return;
    GetTargetPosition();
    // Speed times frame time caps the step: at 16 units a second, a 1/60 s frame moves at most
    // about 0.27. The last target is kept, so the ship glides on to it after the finger lifts.
    GetObject().SetPosition(
        engine::MoveTowards(GetObject().Position(), moveTarget, movementSpeed * engine::Time::Delta()));
    if (canFire) Fire();
}

void PlayerController::GetTargetPosition() {
    const auto touches = engine::Input::Touches();
    if (!touches.empty()) moveTarget = mainCam->ScreenToWorld(touches.front().position, 0);
    moveTarget = {std::clamp(moveTarget.x, -xBoundary, xBoundary),
                  std::clamp(moveTarget.y, -yBoundary, yBoundary), 0};
}

void PlayerController::Fire() {
    // LevelUp also pushes nextFire ahead, so this one check serves both the fire rate and the
    // unfolding pause.
    if (isGameFinished || engine::Time::Now() <= nextFire) return;
    nextFire = engine::Time::Now() + fireRate;
    minigames::PlaySound(fireSound);

    const Vec3 nose = shootpoints[kNose]->Position();
    // Levels 1 to 6 fire 1, 2, 3, 3, 7 and 9 bullets.
    switch (level) {
        case kTwinLevel: Shoot2Bullets(nose); break;
        case kTripleLevel: Shoot3Bullets(); break;
        case kFanLevel:
            Shoot(nose);
            Spawn(bulletpool, nose, engine::Euler({0, 0, kFanDegrees}));
            Spawn(bulletpool, nose, engine::Euler({0, 0, -kFanDegrees}));
            break;
        case kFrontCannonsLevel:
            for (const ShootPoint point : {kLeftFront, kRightFront}) {
                Spawn(bulletpool, shootpoints[point]->Position(), shootpoints[point]->Rotation());
            }
            // The top level adds its two front shots to the full volley of the level below.
            [[fallthrough]];
        case kSideCannonsLevel:
            Shoot3Bullets();
            Shoot2Bullets(shootpoints[kLeftSide]->Position());
            Shoot2Bullets(shootpoints[kRightSide]->Position());
            break;
        default: Shoot(nose);
    }
}

void PlayerController::Shoot(Vec3 position) {
    Spawn(bulletpool, position, shootpoints[kNose]->Rotation());
}

void PlayerController::Shoot2Bullets(Vec3 mainPos) {
    // Each bullet is moved 0.05 sideways, which leaves the pair 0.1 apart.
    Shoot(mainPos + engine::kRight * kTwinOffset);
    Shoot(mainPos - engine::kRight * kTwinOffset);
}

void PlayerController::Shoot3Bullets() {
    const Vec3 nose = shootpoints[kNose]->Position();
    Shoot(nose);
    Shoot(nose + Vec3{kTripleOffset.x, kTripleOffset.y, 0});
    Shoot(nose + Vec3{-kTripleOffset.x, kTripleOffset.y, 0});
}

void PlayerController::Damage(int /*damage*/) {
    if (invincible || isGameFinished) return;
    // Set before anything else, so a second hit in the same frame is ignored.
    SetInvincible(true);
    Run(RemoveInvincible());
    // A shielded hit costs nothing, but it starts the invincibility, and the shield goes when that
    // ends.
    if (hasShield) return minigames::PlaySound("space/shield_hit");

    minigames::PlaySound("space/hurt");
    explosion->Play();
    cameraShake->Start();
    LevelDowngrade();
    ++tookDamageCount;
    match->LoseLife();
    // The life is taken first, so the count includes this hit. The event does not stop the ship by
    // itself; OnGameEnd does.
    if (match->LivesLost() >= minigames::Match::kLives) onAsyncGameFinished.Raise();
}

engine::Routine PlayerController::RemoveInvincible() {
    co_await engine::Seconds(invincibleTime);
    SetInvincible(false);
    RemoveShield();
}

void PlayerController::ActivatePowerUp(PowerUp powerUp) {
    if (isGameFinished) return;
    powerupAnim->Trigger("Fire");
    switch (powerUp) {
        case PowerUp::levelUp:
            powerUpEffect->Play();
            LevelUp();
            break;
        case PowerUp::Health: HealthPlus(); break;
        case PowerUp::Shield: ActivateShield(); break;
    }
    powerUpCollected.Raise();
    minigames::PlaySound(powerUpSound);
}

void PlayerController::LevelUp() {
    // At the top level the pick-up still plays its effects and raises its event.
    if (level == kFrontCannonsLevel) return;
    // Shows the new cannon before its unfolding is triggered below.
    SetLevel(level + 1);
    // Levels 2 to 4 bring no new part, so there is nothing to unfold and fire goes on.
    if (level < kSideCannonsLevel) return;
    nextFire = engine::Time::Now() + kUnfoldSeconds;
    anim->Trigger(level == kSideCannonsLevel ? "SideCannons" : "FrontCannons");
}

// With no level left to lose, the hit costs points instead.
void PlayerController::LevelDowngrade() {
    if (level == 1) {
        ScoreManager::instance->DecreaseScore();
    } else {
        SetLevel(level - 1);
    }
}

void PlayerController::HealthPlus() {
    // Never rises above the starting health, so a pick-up at full health changes nothing.
    SetHealth(std::min(health + 1, startHealth));
}

void PlayerController::SetLevel(int newLevel) {
    level = std::clamp(newLevel, 1, maxLevel);
    // Also hides cannons on the way down: a drop from 6 to 5 removes the front pair and keeps the
    // side ones.
    sideCannon->SetActive(level >= kSideCannonsLevel);
    frontCannons->SetActive(level >= kFrontCannonsLevel);
}

void PlayerController::SetHealth(int newHealth) {
    health = newHealth;
    healthText->SetText(std::to_string(health));
}

void PlayerController::SetShield(bool on) {
    hasShield = on;
    shieldObj->SetActive(on);
}

void PlayerController::SetInvincible(bool on) {
    invincible = on;
    // The flag reaches the animator as a number, which its transitions compare with 0 to start and
    // stop the blinking.
    anim->SetParameter("Invincible", on);
}

}  // namespace SpaceShooter
