/*
 * Builds the crowd at the bowling alley from a fixed table: a figure for each row, in its own
 * colours, with a two-pose gesture chosen by its mood. The gesture becomes a looping clip in an
 * animator that starts out disabled, and the StartMummyAnim added beside it enables the animator
 * later. The clip's state is named by the same ToString that StartMummyAnim triggers it by, so the
 * two have to agree. Once the whole crowd exists, its renderers are taken out of the shadow pass.
 */
#include "engine/figure/figure.h"
#include "engine/figure/figure_pose.h"
#include "engine/render/shapes.h"
#include "minigames/bowling/lane.h"
#include "minigames/bowling/scenes.h"
#include "minigames/bowling/start_mummy_anim.h"

namespace bowling {
namespace {

using engine::Color;
using engine::FigurePose;
using engine::Object;
using engine::Ref;
using engine::Vec3;
using Mood = MymmyAnimationsType;

// Applies to a spectator's own object, so it enlarges figure and stool but not the places in
// kCrowd.
constexpr float kScale = 2.7f;
// Measured before scaling: with kScale the seat comes to 0.44 * 2.7, about 1.19 units above the
// floor.
constexpr float kSeatHeight = 0.44f;
/// Those on the gallery above the pins stand behind its sign, which hides their legs.
constexpr float kGalleryY = 5.7f;
constexpr float kGalleryZ = lane::kHeadPinZ - 2.6f;

struct Spectator {
    Vec3 place;
    float facingDegrees;
    Mood mood;
    std::uint32_t shirt;
    std::uint32_t skin;
    std::uint32_t hair;
};

// Spectators right of the lane turn by negative angles and those left of it by positive ones. A
// Sitting entry also brings a stool that stands at the entry's own height.
const Spectator kCrowd[] = {
    {{7.3f, 0, -24}, -50, Mood::Sitting, 0xFFC83D, 0xE8B08A, 0x3A2618},
    {{7.2f, 0, -37}, -35, Mood::Cheer, 0x3DDC84, 0x9A6240, 0x15100E},
    {{-7.2f, 0, -26}, 40, Mood::Charge, 0xFF5C6C, 0xC98C5E, 0x15100E},
    {{-7.3f, 0, -38}, 45, Mood::Sitting, 0x3FB6FF, 0xF4C9A6, 0xC98A2C},
    {{2.9f, kGalleryY, kGalleryZ}, -10, Mood::Charge, 0xFF9A3D, 0xF4C9A6, 0x8A3A1A},
    {{0, kGalleryY, kGalleryZ}, 0, Mood::Cheer, 0xFF7AD0, 0xC98C5E, 0x2A1A14},
    {{-2.9f, kGalleryY, kGalleryZ}, 10, Mood::Cheer, 0x5CE0E6, 0x7A4A2E, 0x15100E},
};

/// The two poses between which a spectator moves, and how long the way from one to the other takes.
struct Gesture {
    FigurePose from;
    FigurePose to;
    float seconds;
};

// Jumping: the body goes from 0.08 below its rest height to 0.14 above it, while the bent legs
// straighten and the arms go up. The second pose leaves its legs out and so gets the default ones.
Gesture Cheer() {
    const FigurePose::Limb bentArm{.outward = 120, .bend = 40};
    const FigurePose::Limb bentLeg{.forward = 25, .outward = 5, .bend = 50};
    const FigurePose::Limb raisedArm{.outward = 160};
    return {{{0, -0.08f, 0}, {}, {8, 0, 0}, {}, bentArm, bentArm, bentLeg, bentLeg},
            {{0, 0.14f, 0}, {}, {-6, 0, 0}, {-10, 0, 0}, raisedArm, raisedArm},
            0.36f};
}

/// Clapping.
Gesture Sitting() {
    // The thigh is nearly level and the knee bends by the same 85 degrees, which brings the shin
    // back to upright.
    const FigurePose::Limb leg{.forward = 85, .outward = 8, .bend = 85};
    const FigurePose::Limb open{.forward = 35, .outward = 8, .bend = 75, .swing = 5};
    const FigurePose::Limb closed{.forward = 40, .bend = 75, .swing = -32};
    // An offset from the standing height of the hips. It puts them at 0.44 + 0.1 = 0.54, a little
    // above the seat, whatever kHipHeight is. Both poses share it, so only the trunk, head and
    // arms move.
    const Vec3 seated{0, kSeatHeight + 0.1f - engine::Figure::kHipHeight, 0};
    return {{seated, {}, {4, 0, 0}, {}, open, open, leg, leg},
            {seated, {}, {8, 0, 0}, {5, 0, 0}, closed, closed, leg, leg},
            0.24f};
}

/// Pumping each fist in turn.
Gesture Charge() {
    const FigurePose pump{.hips = {0, 0, 4},
                          .chest = {0, -14, 4},
                          .leftArm = {.forward = 20, .outward = 15, .bend = 115},
                          .rightArm = {.forward = 160, .outward = -10, .bend = 15},
                          .leftLeg = {.outward = 10},
                          .rightLeg = {.outward = 4}};
    // The mirrored pose swaps the raised and the bent arm, so one loop of two half-second ways
    // pumps both fists once.
    return {pump, pump.Mirrored(), 0.5f};
}

Gesture GestureOf(Mood mood) {
    if (mood == Mood::Sitting) return Sitting();
    return mood == Mood::Cheer ? Cheer() : Charge();
}

// The seat is 0.12 thick and centred 0.06 below kSeatHeight, which puts its top at that height and
// its underside at 0.32. The foot rises to 0.34 and so ends inside the seat, without a gap.
engine::Mesh Stool() {
    return engine::Shape()
        .Add(engine::shapes::Cylinder(0.34f, 0.12f, 14), {{0, kSeatHeight - 0.06f, 0}}, Color::Hex(0xE0407C))
        .Add(engine::shapes::Lathe({{0.26f, 0}, {0.05f, 0.06f}, {0.05f, kSeatHeight - 0.1f}}, 10), {},
             Color::Hex(0xC8CCE8));
}

void AddSpectator(Object& crowd, const Spectator& spectator, const engine::Mesh& stool) {
    const Ref<Object> object = crowd.AddChild("Spectator", spectator.place);
    object->SetLocalEuler({0, spectator.facingDegrees, 0});
    object->SetLocalScale(kScale);
    const auto figure = object->Add<engine::Figure>(engine::Outfit{.skin = Color::Hex(spectator.skin),
                                                                   .hair = Color::Hex(spectator.hair),
                                                                   .shirt = Color::Hex(spectator.shirt),
                                                                   .shorts = Color::Hex(0x4668C0),
                                                                   .shoes = engine::kWhite,
                                                                   .longTrousers = true});
    // A larger head keeps its face readable from the far end of the lane.
    figure->head->SetLocalScale(1.35f);
    // The stool sits on the same object as the figure, so it is turned and scaled with it.
    if (spectator.mood == Mood::Sitting) object->Add<engine::MeshRenderer>(stool);

    const auto [from, to, seconds] = GestureOf(spectator.mood);
    // The animator stays disabled during the wait, so the figure has to be put into its first pose
    // by hand.
    from.ApplyTo(*figure);
    const auto starter = object->Add<StartMummyAnim>();
    starter->startAnimation = spectator.mood;
    starter->anim = object->Add<engine::Animator>();
    // The clip ends in the pose it began with, so the loop has no jump. Cheer, for example, has
    // its keys at 0, 0.36 and 0.72 seconds.
    starter->anim->AddState(ToString(spectator.mood),
                            engine::PoseClip({{0, from}, {seconds, to}, {2 * seconds, from}}).Looping());
    starter->anim->SetEnabled(false);
}

}  // namespace

void AddSpectators(Ref<Object> alley) {
    const Ref<Object> crowd = alley->AddChild("Crowd");
    const engine::Mesh stool = Stool();
    for (const Spectator& spectator : kCrowd) AddSpectator(*crowd, spectator, stool);
    // They never keep still, so their shadows would have the shadow map drawn anew in every frame.
    for (const auto& part : crowd->GetAllInChildren<engine::MeshRenderer>(engine::Among::All)) {
        part->castsShadow = false;
    }
}

}  // namespace bowling
