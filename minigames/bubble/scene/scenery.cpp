/*
 * Puts up the backdrop in three groups that differ in what they move with. The water hangs from
 * the camera, the ceiling from the board, and the seabed is an object of its own that stays put in
 * the world. World pictures go through Dress and are layered by the constants of sort_order.h,
 * while the shade is on a canvas of its own.
 */
#include "minigames/bubble/scene/scenery.h"

#include "engine/animation/tween.h"
#include "engine/render/particles.h"
#include "framework/look/look.h"
#include "minigames/bubble/play/sort_order.h"
#include "minigames/bubble/rules/playfield.h"
#include "minigames/common/match_scene.h"

namespace BubbleShooter {
namespace {

using engine::Object;
using engine::Ref;

// Large enough for every screen from 9:21 to 3:4.
constexpr float kWidestView = 6.6f;
constexpr float kTallestView = 11.6f;
/// From the middle of the field to the outer edge of a long row.
constexpr float kFieldHalfWidth = 5.5f * BUBBLE_RADIUS;

// At 3 a second, each living 3 to 5 seconds, about 9 to 15 are in view at once, and each travels
// between 0.75 and 3 units.
void AddRisingAir(Ref<Object> parent) {
    const auto air =
        parent->AddChild("Air", {0, -1, 0})
            ->Add<engine::ParticleEmitter>(engine::ParticleEffect{.sprites = {engine::Sprite("bubble/air")},
                                                                  .perSecond = 3,
                                                                  .loop = true,
                                                                  .area = {2 * kFieldHalfWidth, 5, 0},
                                                                  .spreadDegrees = 10,
                                                                  .lifeSeconds = {3, 5},
                                                                  .speed = {0.25f, 0.6f},
                                                                  .size = {0.04f, 0.13f},
                                                                  .startDegrees = {0, 0}});
    air->sortOrder = kWaterOrder;
}

void AddKelp(Ref<Object> seabed, float x, float height, float swaySeconds) {
    constexpr float kSwayDegrees = 9;
    const Ref<Object> kelp = seabed->AddChild("Kelp", {x, -3.75f, 0});
    const auto picture = Dress(kelp, "bubble/kelp", {height * 0.4f, height}, kWallOrder);
    // With the pivot at the foot, the plant grows upwards from its position and sways about its
    // root instead of its middle.
    picture->pivot = {0.5f, 0};
    picture->flipX = x > 0;
    // Starting half the sway to one side makes the full turn of 9 degrees swing evenly, from 4.5
    // on one side to 4.5 on the other.
    kelp->SetLocalEuler({0, 0, -kSwayDegrees / 2});
    engine::tween::Turn(kelp, engine::kForward, kSwayDegrees, swaySeconds)
        .With(engine::Ease::InOutSine)
        .PingPong();
}

}  // namespace

// Adds a new renderer on each call, so use it once per object. The result is returned for further
// settings such as the pivot or a flip.
Ref<engine::SpriteRenderer> Dress(Ref<Object> object, const char* picture, engine::Vec2 size, int sortOrder) {
    const auto renderer = object->Add<engine::SpriteRenderer>(engine::Sprite(picture), sortOrder);
    renderer->size = size;
    return renderer;
}

void AddWater(Ref<Object> camera) {
    constexpr float kWallWidth = 1;
    // Cancels the camera's depth: with the camera at z = -10 the child sits at +10, which is z = 0
    // in the world.
    const Ref<Object> water = camera->AddChild("Water", {0, 0, -camera->Position().z});
    AddRisingAir(water);
    for (const float side : {-1.0f, 1.0f}) {
        // Moved out by half its own width, so that the wall's inner edge meets the edge of the
        // field.
        const Ref<Object> wall = water->AddChild("Wall", {side * (kFieldHalfWidth + kWallWidth / 2), 0, 0});
        Dress(wall, "bubble/wall", {kWallWidth, kTallestView}, kWallOrder)->flipX = side > 0;
    }

    const Ref<Object> canvas = engine::AddCanvas("Shade", minigames::kHudSortOrder - 2);
    look::Picture(canvas, "bubble/shade", {2000, 270}).Dock(look::anchor::kTop)->fit =
        engine::Image::Fit::Stretch;
}

void AddSeabed() {
    const Ref<Object> seabed = Object::Create("Seabed");
    AddKelp(seabed, -2.05f, 1.75f, 2.3f);
    AddKelp(seabed, 2.05f, 1.6f, 1.9f);
    AddKelp(seabed, 1.65f, 1.15f, 2.7f);
    // Reaches from -5.8, the lower edge of a view of kTallestView centred on 0, up to -2.8, so the
    // feet of the kelp at -3.75 lie within it.
    Dress(seabed->AddChild("Sand", {0, -4.3f, 0}), "bubble/seabed", {kWidestView, 3}, kSeabedOrder);
}

void AddCeiling(Ref<Object> board, float centerX) {
    constexpr float kHeight = 4.6f;
    // Half the height is added because the position is the picture's middle. The lower edge thus
    // stays 0.42 * BUBBLE_RADIUS above the board's origin whatever kHeight is.
    const Ref<Object> hull = board->AddChild("Ceiling", {centerX, BUBBLE_RADIUS * 0.42f + kHeight / 2, 0});
    Dress(hull, "bubble/hull", {kWidestView, kHeight}, kCeilingOrder);
}

}  // namespace BubbleShooter
