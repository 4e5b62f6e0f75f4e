/*
 * Takes an enemy through one life: Initialize fills its health, Damage drains it, and the hit that
 * empties it ends in Explode, which reports the score and deactivates the object.
 */
#include "minigames/space/enemies/enemy.h"

#include "engine/core/random.h"
#include "minigames/common/match.h"
#include "minigames/space/effects/spawn.h"

namespace SpaceShooter {

namespace {

constexpr int kLethalDamage = 999;
constexpr float kBarSeconds = 3;

}  // namespace

void Enemy::Initialize(float multiplier) {
    health = finalHealth = static_cast<int>(static_cast<float>(baseHealth) * multiplier);
    HealthBar->UpdateHealthBar(1);
}

void Enemy::Kill() {
    // Goes through Damage so that this death also scores and explodes; the amount must exceed any
    // health in use.
    Damage(kLethalDamage);
}

void Enemy::Damage(int damage) {
    // An enemy that has exploded ignores further hits, so its death is reported once.
    if (health <= 0) return;
    health -= damage;
    Spawn(*hitEffectPool, GetObject().Position());
    if (health <= 0) return Explode();

    minigames::PlaySound("space/hit");
    HealthBar->UpdateHealthBar(static_cast<float>(health) / static_cast<float>(finalHealth));
    // An earlier countdown would hide the bar too soon after this hit.
    barShowing_.Stop();
    barShowing_ = Run(ShowBarForAWhile());
}

engine::Routine Enemy::ShowBarForAWhile() {
    HealthBar->Show();
    co_await engine::Seconds(kBarSeconds);
    HealthBar->Hide();
}

void Enemy::Explode() {
    const engine::Vec3 position = GetObject().Position();
    HealthDepleated.Raise(position, value);
    // The object is pooled, so this life's listeners would otherwise hear of the next death too.
    HealthDepleated.Clear();
    HealthBar->GetObject().Destroy();
    Spawn(*explosionPool, position);
    minigames::PlaySound("space/explosion", 1, engine::Random().Range(0.9f, 1.15f));
    GetObject().SetActive(false);
}

}  // namespace SpaceShooter
