/*
 * Holds the recipes for what the game spawns: enemies, shots, health bars, power-ups and the
 * effects of hits and explosions. A template pairs a name with a function that fills an empty
 * object with components, so nothing exists until a pool or other owner makes a copy. Small
 * helpers do the shared work of adding a sprite, a trigger collider on its layer, or a particle
 * emitter.
 */
#include "minigames/space/scene/props.h"

#include "engine/physics/colliders_2d.h"
#include "framework/look/look.h"
#include "minigames/space/enemies/enemy_bullet.h"
#include "minigames/space/enemies/enemy_hitbox.h"
#include "minigames/space/enemies/enemy_still.h"
#include "minigames/space/ship/player_bullet.h"

namespace SpaceShooter {

namespace {

using engine::Color;
using engine::Object;
using engine::ParticleEffect;
using engine::ParticleEmitter;
using engine::Ref;
using engine::Sprite;

// A picture 240 pixels wide covers one unit, unless its size is set.
constexpr float kPixelsPerUnit = 240;
// Enemy health is counted in multiples of this, so changing it alone leaves the number of hits to
// destroy an enemy as it was.
constexpr int kBulletDamage = 10;

/// What tells one kind of enemy from another.
struct EnemyTraits {
    const char* name;
    const char* picture;
    // Holds for a health multiplier of 1. A cruiser then has 4 * 10 = 40 health and explodes at
    // the fourth hit; at 1.5 it has 60 and takes six.
    int bulletsToDestroy;
    int value;
    float speed;
    float radius;
};

// Their speeds differ so that a mixed wave spreads out along its path.
constexpr EnemyTraits kEnemies[kEnemyKinds] = {{"Scout", "scout", 1, 50, 4.4f, 0.33f},
                                               {"Raider", "raider", 2, 80, 3.7f, 0.36f},
                                               {"Cruiser", "cruiser", 4, 150, 2.8f, 0.44f}};

void AddEmitter(Ref<Object> object, ParticleEffect effect, int sortOrder) {
    object->Add<ParticleEmitter>(std::move(effect))->sortOrder = sortOrder;
}

}  // namespace

// Returns the renderer so that the caller can go on to set its pivot, size or colour.
Ref<engine::SpriteRenderer> AddPicture(Ref<Object> object, const std::string& name, int sortOrder) {
    const auto picture = object->Add<engine::SpriteRenderer>(Sprite("space/" + name), sortOrder);
    picture->pixelsPerUnit = kPixelsPerUnit;
    return picture;
}

void AddSensor(Ref<Object> object, Layer layer, float radius) {
    object->SetLayer(layer);
    // A kinematic body is moved by code and not by forces, and a trigger reports a touch without
    // pushing anything. Bullets and hitboxes therefore listen to OnTriggerEnter and not to
    // OnCollisionEnter.
    object->Add<engine::Body2D>()->isKinematic = true;
    object->Add<engine::CircleCollider2D>(radius)->isTrigger = true;
}

// One short burst for both hits and explosions, which choose only its count and colour.
ParticleEffect Sparks(int count, Color color) {
    return {.colors = {color, color.Lighter(0.7f)},
            .blend = engine::Blend::Additive,
            .burst = count,
            .runSeconds = 0.1f,
            .lifeSeconds = {0.25f, 0.55f},
            .speed = {2.5f, 6},
            .size = {0.08f, 0.16f},
            .drag = 3.5f,
            .stretchSeconds = 0.05f};
}

engine::Template EnemyTemplate(EnemyKind kind) {
    // The kind is the index, so the table's rows must follow the order of EnemyKind.
    const EnemyTraits traits = kEnemies[kind];
    return {traits.name, [traits](Ref<Object> object) {
                AddPicture(object, traits.picture, kEnemyOrder);
                AddSensor(object, kEnemyLayer, traits.radius);
                object->Add<EnemyHitbox>();
                const auto enemy = object->Add<Enemy>();
                // Sets only the base. The current health stays 0 until Initialize is called, and
                // Damage ignores the enemy until then.
                enemy->baseHealth = traits.bulletsToDestroy * kBulletDamage;
                enemy->value = traits.value;
                const auto follower = object->Add<engine::SplineFollower>();
                follower->speed = traits.speed;
                // The ships are drawn nose down, so the follower has to lead with -y. LeavePath
                // assumes the same when it turns a ship towards its slot.
                follower->nose = -engine::kUp;
                const auto formation = object->Add<EnemyStill>();
                formation->pathFollower = follower;
                // Switching it on later runs OnEnable, which clears its flags and draws a new
                // point for leaving the path.
                formation->SetEnabled(false);
            }};
}

engine::Template PlayerBulletTemplate() {
    return {"PlayerBullet", [](Ref<Object> object) {
                AddPicture(object, "bolt", kBulletOrder)->pivot = {0.5f, 0.75f};
                AddSensor(object, kPlayerBulletLayer, 0.12f);
                const auto bullet = object->Add<PlayerBullet>();
                // With the default four seconds before it is disabled, a bolt can cover 52 units,
                // far more than the height of the view.
                bullet->speed = 13;
                bullet->damage = kBulletDamage;
            }};
}

engine::Template EnemyBulletTemplate() {
    return {"EnemyBullet", [](Ref<Object> object) {
                // The pivot lies off the middle, towards the end that leads as the shot falls, so
                // the collider sits there and the rest of the picture trails behind.
                AddPicture(object, "plasma", kBulletOrder)->pivot = {0.5f, 0.3f};
                AddSensor(object, kFallingLayer, 0.09f);
                // Its damage stays at the default of 1. In four seconds it falls up to 16.8 units,
                // enough to cross a view 10.8 high before it is returned.
                object->Add<EnemyBullet>()->speed = 4.2f;
            }};
}

engine::Template HealthBarTemplate() {
    return {"HealthBar", [](Ref<Object> object) {
                const auto bar = object->Add<HealthBar>();
                // The visible parts hang on a child, so that Hide switches off only them, while
                // the component on the parent stays active and keeps following its enemy.
                bar->frame = object->AddChild("Frame", {0, 0.46f, 0});
                bar->frame->SetLocalScale(0.6f);
                const auto track = AddPicture(bar->frame, "bar", kBarTrackOrder);
                // Larger than the fill by 0.08 in both directions, which leaves a rim of 0.04 on
                // every side of a full bar.
                track->size = {bar->startWidth + 0.08f, 0.2f};
                track->color = Color::Hex(0x0A0724);
                bar->healthBar =
                    AddPicture(bar->frame->AddChild("Fill", {-bar->startWidth / 2, 0, 0}), "bar", kBarOrder);
                bar->healthBar->size = {bar->startWidth, 0.12f};
                // Fixes the left edge, so that the bar empties from the right: with a width of 1
                // the fill begins at -0.5, and at half health it spans -0.5 to 0.
                bar->healthBar->pivot = {0, 0.5f};
                bar->healthBar->color = Color::Hex(0x3DDC84);
                // Stays hidden until the enemy survives a hit, when Damage shows it for a while.
                bar->Hide();
            }};
}

engine::Template PowerUpTemplate() {
    return {"PowerUp", [](Ref<Object> object) {
                AddPicture(object, "level_up", kPowerUpOrder);
                AddSensor(object, kFallingLayer, 0.5f);
                object->Add<PowerUpObject>()->visuals = {Sprite("space/level_up"), Sprite("space/shield_up")};
                AddEmitter(object,
                           {.sprites = {Sprite("space/star")},
                            .blend = engine::Blend::Additive,
                            .perSecond = 30,
                            .loop = true,
                            .area = {0.4f, 0.2f, 0},
                            .lifeSeconds = {0.2f, 0.4f},
                            .speed = {0, 0.4f},
                            .size = {0.15f, 0.3f}},
                           kExhaustOrder);
            }};
}

engine::Template ExplosionTemplate() {
    return {"Explosion", [](Ref<Object> object) {
                // Has to outlast the particles. The sparks can live longest, up to about 0.1 +
                // 0.55 = 0.65 seconds, so nothing is cut off.
                object->Add<DisableAfter>()->timeToDisable = 1;
                AddEmitter(object,
                           {.sprites = {Sprite("space/fireball")},
                            .burst = 7,
                            .runSeconds = 0.1f,
                            .lifeSeconds = {0.25f, 0.5f},
                            .speed = {0.6f, 2},
                            .size = {0.4f, 0.7f},
                            .drag = 4,
                            .endScale = 1.5f,
                            .endTint = {1, 0.3f, 0.3f, 0}},
                           kFireOrder);
                // A single particle without speed, which grows from 0.4 to 0.4 * 4.5 = 1.8 units.
                AddEmitter(object,
                           {.sprites = {Sprite("space/shockwave")},
                            .burst = 1,
                            .runSeconds = 0.1f,
                            .lifeSeconds = {0.35f, 0.35f},
                            .speed = {0, 0},
                            .size = {0.4f, 0.4f},
                            .endScale = 4.5f},
                           kFireOrder);
                AddEmitter(object, Sparks(14, look::kGold), kSparkOrder);
            }};
}

engine::Template HitEffectTemplate() {
    return {"HitEffect", [](Ref<Object> object) {
                // Just over the 0.65 seconds that the sparks can last, so the copy is soon free
                // for another hit.
                object->Add<DisableAfter>()->timeToDisable = 0.7f;
                AddEmitter(object, Sparks(6, look::kSky), kSparkOrder);
            }};
}

}  // namespace SpaceShooter
