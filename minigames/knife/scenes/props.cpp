#include "minigames/knife/scenes/props.h"

#include "framework/look/theme.h"
#include "minigames/knife/match/apple.h"
#include "minigames/knife/match/knife.h"
#include "minigames/knife/match/tags.h"

namespace KunaiThrow {
namespace {

using engine::Color;
using engine::Object;
using engine::Ref;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Vec2;

constexpr float kThrowImpulse = 36;

void AddKnifePart(Ref<Object> knife, float width, float bottom, float top) {
    const auto box = knife->Add<engine::BoxCollider2D>(Vec2{width, top - bottom});
    box->center = {0, (top + bottom) / 2, 0};
    box->friction = 0;
    box->SetEnabled(false);
}

engine::ParticleEffect AppleHalf(float sideways) {
    return {.sprites = {Sprite("knife/apple_half")},
            .burst = 1,
            .direction = {sideways, 0.6f, 0},
            .spreadDegrees = 15,
            .lifeSeconds = {1.3f, 1.3f},
            .speed = {2.5f, 3.5f},
            .size = {0.6f, 0.6f},
            .degreesPerSecond = {-400, 400},
            .gravity = {0, -12, 0},
            .endTint = engine::kWhite};
}

engine::ParticleEffect Juice() {
    return {.sprites = {Sprite("look/disc")},
            .colors = {Color::Hex(0xFFF3C4), Color::Hex(0xFF5A4A), look::kGold},
            .burst = 18,
            .lifeSeconds = {0.3f, 0.7f},
            .speed = {1.5f, 5},
            .size = {0.05f, 0.15f},
            .gravity = {0, -9, 0}};
}

}  // namespace

engine::Template KnifeTemplate(const std::string& picture) {
    return {"Knife", [picture](Ref<Object> object) {
                object->SetTag(kKnifeTag);
                const auto look = object->Add<SpriteRenderer>(Sprite(picture), kLogSortOrder - 1);
                look->size = {1.75f, 7};
                look->pivot = {0.5f, 0.65f};

                const auto body = object->Add<engine::Body2D>();
                body->frozenRotation = true;
                body->continuous = true;
                // Every knife has the same shape to the game, so that none is better than another. The point
                // reaches beyond it, and so sinks into the wood.
                AddKnifePart(object, 0.7f, -1.8f, 1);
                AddKnifePart(object, 0.55f, -4.3f, -1.8f);

                const auto knife = object->Add<Knife>();
                knife->speed = kThrowImpulse;
                knife->knifeHitsfx = engine::Sound("knife/clash");
                knife->ThrowKnifeSfx = engine::Sound("knife/throw");
            }};
}

engine::Template AppleTemplate() {
    return {"Apple", [](Ref<Object> object) {
                object->SetTag(kAppleTag);
                object->Add<engine::Body2D>();
                const auto flesh = object->Add<engine::CircleCollider2D>(0.36f);
                flesh->center = {0, 0.24f, 0};
                flesh->isTrigger = true;

                const auto apple = object->Add<Apple>();
                apple->Sprite = object->Add<SpriteRenderer>(Sprite("knife/apple"), kLogSortOrder - 2);
                apple->Sprite->size = {0.92f, 0.92f};
                apple->Sprite->pivot = {0.5f, 0.18f};
                apple->splatApple = {Juice(), AppleHalf(-1), AppleHalf(1)};
                apple->appleHitSfx = engine::Sound("knife/crunch");
            }};
}

engine::ParticleEffect Sparks() {
    return {.sprites = {Sprite("look/sparkle")},
            .colors = {look::kGold, engine::kWhite, Color::Hex(0xFF8A3D)},
            .burst = 26,
            .lifeSeconds = {0.25f, 0.6f},
            .speed = {2, 8},
            .size = {0.2f, 0.55f},
            .drag = 3,
            .endScale = 0.3f};
}

engine::ParticleEffect Shockwave() {
    return {.sprites = {Sprite("knife/wave")},
            .burst = 1,
            .lifeSeconds = {0.35f, 0.35f},
            .speed = {0, 0},
            .size = {2.4f, 2.4f},
            .endScale = 2.4f};
}

}  // namespace KunaiThrow
