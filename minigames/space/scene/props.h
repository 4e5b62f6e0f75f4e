#pragma once

#include <string>

#include "engine/core/template.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"

namespace SpaceShooter {

/// From back to front.
enum SortOrder {
    kStarOrder,
    kPlanetOrder,
    kExhaustOrder,
    kEnemyOrder,
    kBulletOrder,
    kCannonOrder,
    kShipOrder,
    kShieldOrder,
    kPowerUpOrder,
    kFireOrder,
    kSparkOrder,
    kBarTrackOrder,
    kBarOrder
};

/// Only the ship meets enemies and falling things, and only enemies meet its bullets.
enum Layer { kShipLayer = 8, kPlayerBulletLayer, kEnemyLayer, kFallingLayer };

/// The index of each kind's pool.
enum EnemyKind { kScout, kRaider, kCruiser, kEnemyKinds };

/// One of the game's pictures, at the scale they are all drawn to.
engine::Ref<engine::SpriteRenderer> AddPicture(engine::Ref<engine::Object> object, const std::string& name,
                                               int sortOrder);
/// Makes `object` a round trigger that moves as it is told.
void AddSensor(engine::Ref<engine::Object> object, Layer layer, float radius);
engine::ParticleEffect Sparks(int count, engine::Color color);

engine::Template EnemyTemplate(EnemyKind kind);
engine::Template PlayerBulletTemplate();
engine::Template EnemyBulletTemplate();
engine::Template HealthBarTemplate();
engine::Template PowerUpTemplate();
engine::Template ExplosionTemplate();
engine::Template HitEffectTemplate();

}  // namespace SpaceShooter
