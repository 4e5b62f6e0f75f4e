/*
 * Defines the templates that the spawner and the blade's handler instantiate, each as a name and a
 * function that fills a new object. The builders set up the structure that other code relies on:
 * tags for the blade, the depth of the miss sensor, the order of the halves and the name of a
 * fruit's root. Blade contacts use 2D colliders and the catch zone a 3D one. Juice, blasts and
 * popups run their own animations, but their removal is left to whoever instantiates them.
 */
#include "minigames/fruit/props.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "framework/look/theme.h"
#include "minigames/fruit/bomb_controller.h"
#include "minigames/fruit/fruit_controller.h"
#include "minigames/fruit/tags.h"
#include "minigames/fruit/target.h"

namespace FruitChopper {
namespace {

using engine::Color;
using engine::Ease;
using engine::Object;
using engine::ParticleEmitter;
using engine::Ref;
using engine::Sprite;
using engine::SpriteRenderer;
namespace tween = engine::tween;

// From back to front: stains lie behind the halves, whole fruit and bombs above those, and effects
// and popups on top.
enum SortOrder { kStainOrder = 1, kHalfOrder, kFruitOrder, kBombOrder, kEffectOrder, kPopupOrder };

/// A little smaller than it looks, so that a near miss is a miss.
constexpr float kBombRadius = 0.72f;

// Takes the collider's type as a parameter, so that one helper serves both 2D and 3D triggers.
template <class Collider>
void AddTrigger(Ref<Object> object, float radius) {
    object->Add<Collider>(radius)->isTrigger = true;
}

engine::Template HalvesTemplate(const FruitKind& kind) {
    // The kind is captured by value, here and in the other builders, so that a template does not
    // depend on the caller's reference staying alive.
    return {
        "Halves", [kind](Ref<Object> halves) {
            // The right half is made first, because ThrowHalves pushes child 0 to the right.
            for (const bool isLeft : {false, true}) {
                const Ref<Object> half = halves->AddChild("Half", {isLeft ? -0.45f : 0.45f, 0, 0});
                // The picture shows a right half, so the left one is its mirror image.
                half->Add<SpriteRenderer>(Sprite(std::string(kind.picture) + "_half"), kHalfOrder)->flipX =
                    isLeft;
                // ThrowHalves uses the body of each child without a check, so no half may go
                // without one.
                half->Add<engine::Body>();
            }
        }};
}

void AddBurst(Ref<Object> parent, engine::ParticleEffect effect) {
    parent->AddChild("Burst")->Add<ParticleEmitter>(std::move(effect))->sortOrder = kEffectOrder;
}

}  // namespace

// Three levels: the root carries the body and is what gets destroyed, the flesh below it is what
// the blade cuts, and the sensor below that meets the catch zone. Both handlers in
// FruitController's file climb a fixed number of parents to the root, so a level added or removed
// here would make them destroy the wrong object.
engine::Template FruitTemplate(const FruitKind& kind) {
    return {kind.CopyName(), [kind](Ref<Object> fruit) {
                fruit->Add<Target>()->targetRB = fruit->Add<engine::Body>();

                const Ref<Object> flesh = fruit->AddChild(kind.name);
                flesh->SetTag(kFruitTag);
                flesh->Add<SpriteRenderer>(Sprite(kind.picture), kFruitOrder);
                AddTrigger<engine::CircleCollider2D>(flesh, kind.radius);
                const auto controller = flesh->Add<FruitController>();
                controller->fruitSlicedTemplate = HalvesTemplate(kind);

                const Ref<Object> sensor = flesh->AddChild("MissSensor");
                AddTrigger<engine::SphereCollider>(sensor, 0.5f);
                // The sensor needs the controller in order to tell a cut fruit from a missed one.
                sensor->Add<FruitTriggering>()->fruitController = controller;
            }};
}

engine::Template JuiceTemplate(const FruitKind& kind) {
    return {"Juice", [kind](Ref<Object> juice) {
                const Ref<Object> stain = juice->AddChild("Stain");
                const auto picture = stain->Add<SpriteRenderer>(Sprite("fruit/stain"), kStainOrder);
                picture->color = kind.juice.WithAlpha(0.7f);
                // Drawn in the builder and not when the template is made, so that stains of one
                // kind need not look alike.
                stain->SetLocalEuler({0, 0, engine::Random().Range(0.0f, 360.0f)});
                stain->SetLocalScale(0.4f);
                // Grows with the fruit: a watermelon of radius 1.25 leaves a stain at scale 1.625,
                // a strawberry of 0.8 one at 1.04.
                tween::Scale(stain, kind.radius * 1.3f, 0.16f).With(Ease::OutCubic);
                // The fade runs from 0.9 to 2.5 seconds, well within the 6 seconds after which
                // LineController removes the juice.
                tween::Fade(picture, 0, 1.6f).Delay(0.9f).Then([picture] { picture->SetVisible(false); });

                AddBurst(juice, {.sprites = {Sprite("fruit/drop")},
                                 .colors = {kind.juice, kind.juice.Lighter(0.35f)},
                                 .burst = 22,
                                 .lifeSeconds = {0.4f, 0.9f},
                                 .speed = {3, 10},
                                 .size = {0.14f, 0.42f},
                                 .gravity = {0, -16, 0},
                                 .endScale = 0.4f});
            }};
}

engine::Template BombTemplate(float lowestY) {
    return {"Bomb", [lowestY](Ref<Object> bomb) {
                bomb->SetTag(kBombTag);
                // The root's 2D body carries the flight and the collider, while the shell below it
                // has a body of its own for the picture.
                bomb->Add<engine::Body2D>();
                AddTrigger<engine::CircleCollider2D>(bomb, kBombRadius);
                bomb->Add<BombController>()->lowestY = lowestY;

                const Ref<Object> shell = bomb->AddChild("Shell");
                shell->Add<SpriteRenderer>(Sprite("fruit/bomb"), kBombOrder);
                const auto spinner = shell->Add<engine::Body>();
                // The root already falls. With gravity of its own the shell would drift away from
                // the collider that the blade hits.
                spinner->useGravity = false;
                spinner->interpolate = false;
                // A child of the shell, so that the sparks stay at the fuse as the shell turns.
                AddBurst(shell->AddChild("Fuse", {0.72f, 1.25f, 0}),
                         {.sprites = {Sprite("look/sparkle")},
                          .colors = {look::kGold, Color::Hex(0xFF7A30), engine::kWhite},
                          .perSecond = 45,
                          .loop = true,
                          .lifeSeconds = {0.15f, 0.4f},
                          .speed = {0.5f, 2.5f},
                          .size = {0.25f, 0.6f},
                          .endScale = 0.2f});
            }};
}

engine::Template BlastTemplate() {
    return {"Blast", [](Ref<Object> blast) {
                const Ref<Object> flash = blast->AddChild("Flash");
                const auto picture = flash->Add<SpriteRenderer>(Sprite("fruit/blast"), kPopupOrder);
                flash->SetLocalScale(0.3f);
                tween::Scale(flash, 1.7f, 0.3f).With(Ease::OutCubic);
                // Begins while the flash is still growing and ends at 0.45 seconds. The smoke
                // below lasts up to 1.2, still short of the 2 seconds that LineController allows.
                tween::Fade(picture, 0, 0.25f).Delay(0.2f).Then([picture] { picture->SetVisible(false); });

                AddBurst(blast, {.colors = {Color::Hex(0x2A2226), Color::Hex(0x5A4A48)},
                                 .burst = 12,
                                 .lifeSeconds = {0.7f, 1.2f},
                                 .speed = {2, 6},
                                 .size = {1.5f, 2.6f},
                                 .drag = 2,
                                 .endScale = 1.5f});
                AddBurst(blast, {.sprites = {Sprite("look/sparkle")},
                                 .colors = {look::kGold, Color::Hex(0xFF7A30)},
                                 .burst = 36,
                                 .lifeSeconds = {0.4f, 0.9f},
                                 .speed = {7, 18},
                                 .size = {0.3f, 0.8f},
                                 .drag = 1.5f});
            }};
}

// The size only sets the label and the name, so 3 gives "x3" and "Combo x3".
engine::Template ComboTemplate(int size) {
    const std::string times = fmt::format("x{}", size);
    return {"Combo " + times, [times](Ref<Object> popup) {
                const Ref<Object> badge = popup->AddChild("Badge", {0, -1.5f, 0});
                badge->Add<SpriteRenderer>(Sprite("fruit/combo"), kPopupOrder);
                const auto text = badge->AddChild("Text")->Add<engine::WorldText>();
                text->text = times;
                text->style = look::OutlinedStyle(120);
                // One above the badge, so that the number is not hidden behind it.
                text->sortOrder = kPopupOrder + 1;
                badge->SetLocalScale(0);
                tween::Scale(badge, 1, 0.3f).With(Ease::OutBack);
                // The delay keeps the two scalings apart: the badge grows until 0.3 seconds,
                // holds, and shrinks from 0.9 to 1.1.
                tween::Scale(badge, 0, 0.2f).With(Ease::InBack).Delay(0.9f);
            }};
}

}  // namespace FruitChopper
