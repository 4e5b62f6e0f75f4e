/*
 * Builds the templates for the objects made during play. Look() gathers the part templates,
 * pictures and colours into one BubbleLook, which BubbleTemplate makes once and shares, read-only,
 * among the bubbles built from that template. The effects are clips that end with a cue named in
 * DisableAnimator, so an animated object gets that component beside its Animator. States are known
 * by their names as strings, so renaming one here affects whoever plays it.
 */
#include "minigames/bubble/scene/props.h"

#include "engine/physics/colliders_2d.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/bubble/board/bubble.h"
#include "minigames/bubble/play/sort_order.h"
#include "minigames/bubble/rules/cell_code.h"
#include "minigames/bubble/scene/disable_animator.h"
#include "minigames/bubble/scene/scenery.h"

namespace BubbleShooter {
namespace {

using engine::Animator;
using engine::Clip;
using engine::Color;
using engine::Ease;
using engine::Object;
using engine::Ref;
using engine::Sprite;
using engine::Template;
using engine::Vec2;

/// Of a bubble's picture, which has a margin for its shadow.
const Vec2 kPictureSize{0.5f};

/// One for each colour: "bubble/dot_1" and so on.
std::vector<Sprite> ColorPictures(std::string_view family) {
    // Colours count from 1 and the list from 0, so colour 3 is at index 2.
    std::vector<Sprite> pictures;
    for (int color = 1; color <= kColorCount; ++color) {
        pictures.emplace_back(fmt::format("bubble/{}_{}", family, color));
    }
    return pictures;
}

// The animator starts disabled. It is returned so that callers can chain their states onto it.
Animator& AddRestingAnimator(Ref<Object> object) {
    const Ref<Animator> animator = object->Add<Animator>();
    animator->SetEnabled(false);
    object->Add<DisableAnimator>();
    return *animator;
}

// Squashes to 1.14 wide by 0.84 high, rebounds the other way and is back at scale 1 when the cue
// falls, so stopping there leaves no distortion.
Clip Wobble() {
    return Clip()
        .Scale("",
               {{0, {1, 1, 1}}, {0.06f, {1.14f, 0.84f, 1}}, {0.17f, {0.93f, 1.07f, 1}}, {0.3f, {1, 1, 1}}})
        .AddCue(0.3f, DisableAnimator::kRestCue);
}

// Opens from a tenth of the full width; OutBack overshoots 1 a little before it settles.
Clip Flip() {
    return Clip()
        .Scale("", {{0, {0.1f, 1, 1}}, {0.25f, {1, 1, 1}, Ease::OutBack}})
        .AddCue(0.25f, DisableAnimator::kRestCue);
}

// Growth is quick at first and fading slow, so the picture is large before it thins. Halfway
// through "Broken", at 0.15 seconds, the scale is 0.9 + 0.8 * 0.875 = 1.6 while the opacity is
// still 0.75.
Clip SwellAndVanish(float startScale, float endScale, float seconds) {
    return Clip()
        .ScaleEvenly("", {{0, startScale}, {seconds, endScale, Ease::OutCubic}})
        .Fade("", {{0, 1}, {seconds, 0, Ease::InQuad}})
        .AddCue(seconds, DisableAnimator::kVanishCue);
}

void BuildPart(Ref<Object> part) {
    part->Add<engine::SpriteRenderer>(Sprite(), kBubbleOrder)->size = kPictureSize;
    AddRestingAnimator(part)
        .AddState("Touch", Wobble())
        .AddState("Broken", SwellAndVanish(0.9f, 1.7f, 0.3f))
        .AddState("BombBroken", SwellAndVanish(1.5f, 5.5f, 0.5f));
}

void BuildChangingPart(Ref<Object> part) {
    BuildPart(part);
    // BuildPart has to come first, since it adds the animator fetched here.
    part->Get<Animator>()->AddState("Touched", Flip());
}

Template Overlay(const char* name, const char* picture) {
    // The pointer is captured and not the text, so `picture` must outlive the template, as a
    // string literal does.
    return {name,
            [picture](Ref<Object> overlay) { Dress(overlay, picture, kPictureSize, kBubbleOverlayOrder); }};
}

void BuildIce(Ref<Object> ice) {
    Dress(ice, "bubble/ice", kPictureSize, kBubbleOverlayOrder);
    AddRestingAnimator(ice).AddState("Die", SwellAndVanish(1, 1.5f, 0.3f));
}

BubbleLook Look() {
    BubbleLook look{.TheBubble = {"Part", BuildPart},
                    .TheChangingBubble = {"ChangingPart", BuildChangingPart},
                    .ice = {"Ice", BuildIce},
                    .decoration = Overlay("Decoration", "bubble/decoration"),
                    .shotCost = Overlay("ShotCost", "bubble/shot_cost"),
                    .BubbleSprites = ColorPictures("plain"),
                    .ChangingBubbleSprites = ColorPictures("changing"),
                    .burst = Sprite("bubble/burst"),
                    .blast = Sprite("bubble/blast")};
    for (const char* kind : {"stone", "rainbow", "bomb", "thunder", "plasma", "anchor"}) {
        // These follow the colours, so the stone is at index kColorCount and the anchor at
        // kColorCount + 5. Reordering the names shifts the indices.
        look.BubbleSprites.emplace_back(fmt::format("bubble/{}", kind));
    }
    for (const std::uint32_t rgb : {0xFF3B55, 0xFFD02E, 0x35D461, 0x2E9BFF, 0xB45CFF, 0xFF8A24, 0x2FE3E0,
                                    0xFF86C8, 0xE8ECF8, 0xB0703C}) {
        look.bubbleColors.push_back(Color::Hex(rgb));
    }
    return look;
}

}  // namespace

Template BubbleTemplate() {
    return {"Bubble", [look = std::make_shared<const BubbleLook>(Look())](Ref<Object> object) {
                // This makes the collider BUBBLE_RADIUS across, not twice that.
                object->Add<engine::CircleCollider2D>(BUBBLE_RADIUS / 2);
                const Ref<Bubble> bubble = object->Add<Bubble>();
                bubble->look = look;
                bubble->KillID = 0;
                // A falling bubble bursts near the seabed, and a spare one in the middle of the screen.
                bubble->fallGravity = 1.3f;
                bubble->shootUpGravity = 0.5f;
            }};
}

Template DotTemplate() {
    return {"Dot", [](Ref<Object> dot) { Dress(dot, "bubble/dot_9", Vec2{0.12f}, kGuideOrder); }};
}

std::vector<Sprite> DotPictures() {
    return ColorPictures("dot");
}

Template FireworkTemplate() {
    return {"Firework", [](Ref<Object> firework) {
                Dress(firework, "bubble/firework", Vec2{2}, kEffectOrder);
                // Grows from 0.2 to the full 2 units. Unlike those from AddRestingAnimator, this
                // animator is left enabled.
                firework->Add<Animator>()->AddState("Firework", SwellAndVanish(0.1f, 1, 0.8f));
                firework->Add<DisableAnimator>();
            }};
}

}  // namespace BubbleShooter
