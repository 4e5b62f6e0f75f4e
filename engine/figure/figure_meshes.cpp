/*
 * Models the body parts from simple solids, each placed around its own joint at the origin.
 * Neighbouring parts overlap at the joints, so that a bend opens no gap. The limb parts are
 * symmetrical from left to right, which lets one mesh serve both sides. Shared builds the set
 * once, and the slot numbers used here must agree with the colours that Figure::Dress passes.
 */
#include "engine/figure/figure_meshes.h"

#include "engine/render/shapes.h"

namespace engine {
namespace {

constexpr int kLimbSegments = 8;
constexpr int kBodySegments = 12;
constexpr float kNoCrease = 100;

// A profile lists radius and height from the bottom up. A radius of 0 at an end closes it there.
Shape Turned(const std::vector<Vec2>& profile, int segments = kLimbSegments) {
    return shapes::Lathe(profile, segments, kNoCrease);
}

Shape Pelvis() {
    const Shape body = Turned({{0, -0.14f}, {0.15f, -0.11f}, {0.185f, 0}, {0.165f, 0.12f}}, kBodySegments);
    return Shape().Add(body, {.scale = {1, 1, 0.72f}});
}

Shape Torso() {
    const Shape body = Turned({{0, -0.03f},
                               {0.185f, -0.02f},
                               {0.18f, 0.1f},
                               {0.215f, 0.3f},
                               {0.22f, 0.4f},
                               {0.16f, 0.47f},
                               {0, 0.5f}},
                              kBodySegments);
    // The slots follow Figure::TorsoSlot. The body is at most 0.22 * 0.63 = 0.139 deep on either
    // side, so badges at 0.143 lie just clear of the cloth. The chest badge is turned by 180
    // degrees to face forward.
    return Shape()
        .Add(shapes::Quad({0.22f, 0.22f}), {{0, 0.29f, 0.143f}, {0, 180, 0}}, kWhite, 0)
        .Add(shapes::Quad({0.27f, 0.27f}), {{0, 0.27f, -0.143f}}, kWhite, 1)
        .Add(body, {.scale = {1, 1, 0.63f}}, kWhite, 2);
}

Shape Head() {
    constexpr int kSkin = 0, kHair = 1, kFeatures = 2;
    const Color ink = Color::Hex(0x241A20);
    // One unit ball, scaled differently, serves as nose, ears and eyes.
    const Shape bead = shapes::Sphere(1, 6);

    Shape head;
    // The neck reaches below the head joint and into the top of the torso, so the two stay joined
    // when the head turns. Colours given here tint the slot's material; Dress makes the features
    // white, so that ink and mouth show as they are.
    head.Add(shapes::Cylinder(0.055f, 0.1f, kLimbSegments), {{0, 0.02f, 0}}, kWhite, kSkin)
        .Add(shapes::Sphere(0.125f, kBodySegments), {{0, 0.17f, 0.005f}, {}, {0.95f, 1.1f, 1}}, kWhite, kSkin)
        .Add(bead, {{0, 0.15f, 0.128f}, {}, {0.02f, 0.026f, 0.022f}}, kWhite.Darker(0.06f), kSkin)
        .Add(Turned({{0.128f, 0}, {0.132f, 0.05f}, {0.1f, 0.115f}, {0, 0.15f}}, kBodySegments),
             {{0, 0.18f, -0.005f}, {-28, 0, 0}}, kWhite, kHair)
        .Add(shapes::Box({0.05f, 0.011f, 0.012f}), {{0, 0.1f, 0.11f}}, Color::Hex(0x9C4A44), kFeatures);
    for (const float side : {-1.0f, 1.0f}) {
        head.Add(bead, {{side * 0.118f, 0.16f, 0}, {}, {0.014f, 0.032f, 0.022f}}, kWhite, kSkin)
            .Add(bead, {{side * 0.046f, 0.182f, 0.113f}, {}, {0.017f, 0.022f, 0.012f}}, ink, kFeatures);
    }
    return head;
}

// The bare arm starts at -0.15, inside the sleeve that ends at -0.16, so no gap shows between
// them. It runs 0.045 past the elbow, where the forearm's rounded top covers the bend.
Shape UpperArm() {
    constexpr float kLength = FigureMeshes::kUpperArmLength;
    return Shape()
        .Add(Turned({{0, -0.16f}, {0.068f, -0.16f}, {0.076f, -0.01f}, {0.05f, 0.05f}, {0, 0.066f}}))
        .Add(Turned({{0, -kLength - 0.045f}, {0.048f, -kLength}, {0.058f, -0.15f}}), {}, kWhite, 1);
}

Shape Forearm() {
    return Turned({{0.036f, -FigureMeshes::kForearmLength}, {0.052f, -0.08f}, {0.047f, 0}, {0, 0.04f}});
}

// The palm reaches 0.02 above the wrist (0.075 - 0.055) and so fills the open end of the forearm.
Shape Hand() {
    return Shape()
        .Add(shapes::Sphere(1, kLimbSegments), {{0, -0.055f, 0}, {}, {0.052f, 0.075f, 0.036f}})
        .Add(shapes::Sphere(1, 6), {{0, -0.04f, 0.035f}, {-35, 0, 0}, {0.02f, 0.04f, 0.02f}});
}

Shape Thigh() {
    constexpr float kLength = FigureMeshes::kThighLength;
    return Shape()
        .Add(Turned({{0, -0.26f}, {0.096f, -0.26f}, {0.102f, -0.02f}, {0, 0.08f}}))
        .Add(Turned({{0, -kLength - 0.06f}, {0.064f, -kLength}, {0.083f, -0.25f}}), {}, kWhite, 1);
}

Shape Shin() {
    return Turned({{0.044f, -FigureMeshes::kShinLength}, {0.07f, -0.14f}, {0.064f, -0.03f}, {0, 0.02f}});
}

// The ankle rests at 0.92 - 0.03 - 0.42 - 0.40 = 0.07. The sole is 0.025 + 0.045 below it, which
// puts it on the ground; a change to any of these lengths must keep that sum.
Shape Foot() {
    return Shape().Add(shapes::RoundedBox({0.105f, 0.09f, 0.27f}, 0.04f, 2), {{0, -0.025f, 0.055f}});
}

}  // namespace

const FigureMeshes& FigureMeshes::Shared() {
    // Built at the first call. The order must be that of the struct's members: all are made from a
    // Shape, so a swapped pair would still compile.
    static const FigureMeshes meshes{Pelvis(), Torso(), Head(), UpperArm(), Forearm(),
                                     Hand(),   Thigh(), Shin(), Foot()};
    return meshes;
}

}  // namespace engine
