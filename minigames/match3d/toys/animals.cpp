/*
 * Builds six animals, each in a function that fills a Model with parts and ends with Finish. Duck,
 * fish and pig are modelled in profile, with the head towards -x and their two sides along z; the
 * others have their sides along x. The loops over `side` mirror the paired parts on whichever axis
 * that is, so a changed number moves both at once.
 */
#include "minigames/match3d/toys/model.h"

namespace Match3D {
namespace {

using engine::Vec2;
using engine::Vec3;
namespace shapes = engine::shapes;

Toy Duck() {
    Model duck;
    duck.Ball(kYellow, {}, {1, 0.68f, 0.72f}, 14)
        .Ball(kYellow, {-0.5f, 0.88f, 0}, Vec3{0.52f})
        .Ball(kOrange, {-1.05f, 0.78f, 0}, {0.34f, 0.13f, 0.27f}, 8)
        .Add(shapes::Cone(0.38f, 0.7f, 6), kYellow, {{0.92f, 0.42f, 0}, {0, 0, -42}});
    // The duck looks along -x, so the eyes and wings are mirrored in z and one of each shows from
    // either side.
    for (const float side : {-1.0f, 1.0f}) {
        duck.Dot(kInk, {-0.7f, 1.02f, 0.41f * side}, 0.1f)
            .Ball(0xFFB81F, {0.12f, 0.08f, 0.62f * side}, {0.55f, 0.34f, 0.18f}, 8);
    }
    return duck.Finish("Duck");
}

Toy Teddy() {
    constexpr Paint kFur = 0xB9733A;
    constexpr Paint kMuzzle = 0xF7D9AE;
    Model teddy;
    teddy.Ball(kFur, {}, {0.58f, 0.68f, 0.5f}, 10)
        .Ball(kFur, {0, 0.98f, 0}, {0.6f, 0.54f, 0.5f})
        .Ball(kMuzzle, {0, 0.86f, -0.42f}, {0.27f, 0.21f, 0.18f}, 8)
        .Dot(kInk, {0, 0.92f, -0.58f}, 0.08f)
        .Add(shapes::Cylinder(0.44f, 0.14f, 8), kRed, {{0, 0.52f, 0}});
    // One pass places an ear, an eye, an arm and a leg. Only x changes sign, so heights and depths
    // agree on both sides.
    for (const float side : {-1.0f, 1.0f}) {
        teddy.Ball(kFur, {0.47f * side, 1.42f, 0}, {0.23f, 0.23f, 0.14f}, 8)
            .Dot(kInk, {0.24f * side, 1.12f, -0.42f}, 0.07f)
            .Ball(kFur, {0.68f * side, 0.25f, -0.08f}, {0.36f, 0.22f, 0.22f}, 7)
            .Ball(kFur, {0.42f * side, -0.62f, -0.12f}, {0.28f, 0.34f, 0.3f}, 7);
    }
    return teddy.Finish("Teddy", 0);
}

Toy Penguin() {
    constexpr Paint kCoat = 0x39415A;
    Model penguin;
    // The profile starts and ends at radius 0, which closes the body at both ends. Turning the
    // cone by -90 about x lays the beak along -z.
    penguin
        .Turned(kCoat, {{0, -0.95f},
                        {0.5f, -0.85f},
                        {0.74f, -0.4f},
                        {0.7f, 0.1f},
                        {0.54f, 0.6f},
                        {0.38f, 0.92f},
                        {0, 1.05f}})
        .Ball(kSnow, {0, -0.28f, -0.3f}, {0.58f, 0.66f, 0.54f})
        .Add(shapes::Cone(0.15f, 0.36f, 5), kOrange, {{0, 0.44f, -0.7f}, {-90, 0, 0}});
    // The wing is a sphere of radius 1, so its scale gives its three radii. Its tilt changes sign
    // together with x, which swings both wings outwards at the bottom.
    for (const float side : {-1.0f, 1.0f}) {
        penguin.Ball(kSnow, {0.2f * side, 0.62f, -0.42f}, Vec3{0.17f}, 8)
            .Dot(kInk, {0.2f * side, 0.63f, -0.55f}, 0.08f)
            .Ball(kOrange, {0.32f * side, -0.94f, -0.25f}, {0.28f, 0.13f, 0.38f}, 6)
            .Add(shapes::Sphere(1, 6), kCoat,
                 {{0.8f * side, -0.1f, 0}, {0, 0, 30 * side}, {0.16f, 0.52f, 0.3f}});
    }
    return penguin.Finish("Penguin", 0);
}

Toy Fish() {
    constexpr Paint kFin = 0xFF7A59;
    Model fish;
    // The pale band is a round cylinder turned onto the x axis and squashed to 0.71 by 0.43, just
    // over the body's 0.7 by 0.42, so that it shows all round.
    fish.Ball(0x22DCC4, {}, {1, 0.7f, 0.42f}, 14)
        .Add(shapes::Extrude({{0.75f, 0}, {1.6f, 0.62f}, {1.4f, 0}, {1.6f, -0.62f}}, 0.16f), kFin)
        .Add(shapes::Extrude({{-0.4f, 0.55f}, {0.2f, 1.02f}, {0.65f, 0.4f}}, 0.14f), kFin)
        .Add(shapes::Extrude({{-0.1f, -0.55f}, {0.35f, -0.92f}, {0.55f, -0.45f}}, 0.14f), kFin)
        .Add(shapes::Cylinder(1, 0.26f, 14), 0xEFFFFB, {{0.12f, 0, 0}, {0, 0, 90}, {0.71f, 1, 0.43f}})
        .Dot(kFin, {-0.98f, -0.05f, 0}, 0.14f);
    for (const float side : {-1.0f, 1.0f}) {
        fish.Ball(kSnow, {-0.55f, 0.18f, 0.27f * side}, Vec3{0.19f}, 8)
            .Dot(kInk, {-0.58f, 0.18f, 0.4f * side}, 0.1f);
    }
    return fish.Finish("Fish", 0);
}

Toy Ladybird() {
    // Long enough to run right through the beetle: it reaches 0.51 each way, where the body is
    // about 0.46 deep, so one cylinder marks both faces.
    const engine::Shape spot = shapes::Cylinder(0.17f, 1.02f, 9);
    Model beetle;
    beetle.Ball(kRed, {}, {0.85f, 0.95f, 0.55f}, 14)
        .Ball(kInk, {}, {0.06f, 0.97f, 0.58f}, 10)
        .Ball(kInk, {0, 0.88f, 0}, {0.46f, 0.4f, 0.36f}, 8);
    for (const float side : {-1.0f, 1.0f}) {
        beetle.Dot(kSnow, {0.2f * side, 1.08f, -0.2f}, 0.12f)
            .Add(spot, kInk, {{0.38f * side, 0.3f, 0}, {90, 0, 0}})
            .Add(spot, kInk, {{0.34f * side, -0.36f, 0}, {90, 0, 0}});
        for (const float row : {-1.0f, 0.0f, 1.0f}) {
            // The outer rows tilt by 28 degrees and the middle one by 0. Multiplying by both row
            // and side makes the legs fan out alike on the left and the right.
            beetle.Box(kInk, {0.8f * side, 0.5f * row, 0.1f}, {0.5f, 0.1f, 0.1f}, {0, 0, 28 * row * side});
        }
    }
    return beetle.Finish("Ladybird", 0);
}

Toy Pig() {
    constexpr Paint kSkin = 0xFFB0C4;
    constexpr Paint kSnout = 0xFF7CA0;
    Model pig;
    // The dark box reaches 0.77 + 0.04 = 0.81, a mere 0.01 above the body's top at 0.8, so it
    // reads as a slot in the back.
    pig.Ball(kSkin, {}, {1, 0.8f, 0.78f}, 14)
        .Add(shapes::Cylinder(0.3f, 0.3f, 10), kSnout, {{-1.02f, 0, 0}, {0, 0, 90}})
        .Dot(kSnout, {1.02f, 0.2f, 0}, 0.15f)
        .Box(kInk, {0.1f, 0.77f, 0}, {0.5f, 0.08f, 0.1f});
    for (const float side : {-1.0f, 1.0f}) {
        pig.Dot(kInk, {-0.74f, 0.32f, 0.38f * side}, 0.09f)
            .Add(shapes::Cone(0.24f, 0.44f, 5), kSnout, {{-0.48f, 0.76f, 0.38f * side}, {25 * side, 0, 20}});
        for (const float x : {-0.45f, 0.45f})
            pig.Add(shapes::Cylinder(0.2f, 0.5f, 7), kSnout, {{x, -0.72f, 0.35f * side}});
    }
    return pig.Finish("Pig", 15, -30);
}

}  // namespace

std::vector<Toy> Animals() {
    return {Duck(), Teddy(), Penguin(), Fish(), Ladybird(), Pig()};
}

}  // namespace Match3D
