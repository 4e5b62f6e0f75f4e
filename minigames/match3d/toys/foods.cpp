/*
 * Builds nine foods, largely from turned profiles and balls. Parts that repeat around a centre get
 * their places from OnCircle, whose y goes to z on upright foods and stays y on those seen face
 * on. In the first case its angle runs from z towards x, just as a turn about y does, so the same
 * number of degrees also points a part outwards.
 */
#include "minigames/match3d/toys/model.h"

namespace Match3D {
namespace {

using engine::Vec2;
using engine::Vec3;
namespace shapes = engine::shapes;

constexpr Paint kDough = 0xE9A659;
constexpr Paint kStalk = 0x6E4420;

Toy Apple() {
    // The profile dips at both ends, from 0.84 to 0.62 at the top and from -0.86 to -0.72 below,
    // which makes the hollows at the stalk and the base.
    return Model()
        .Turned(0x8CE02C,
                {{0, -0.72f},
                 {0.38f, -0.86f},
                 {0.74f, -0.56f},
                 {0.97f, 0},
                 {0.95f, 0.45f},
                 {0.68f, 0.8f},
                 {0.32f, 0.84f},
                 {0, 0.62f}},
                16)
        .Box(kStalk, {-0.04f, 0.92f, 0}, {0.12f, 0.6f, 0.12f}, {0, 0, 12})
        .Add(shapes::Sphere(1, 8), 0x1C9A3C, {{0.38f, 1.06f, 0}, {0, 0, 25}, {0.42f, 0.16f, 0.22f}})
        .Finish("Apple");
}

Toy Banana() {
    constexpr float kBendRadius = 1.1f;
    std::vector<Vec2> section;
    for (int corner = 0; corner < 8; ++corner) section.push_back(OnCircle(0.34f, 45.0f * corner));
    std::vector<shapes::SweepFrame> frames;
    // Nine frames 16 degrees apart run from 116 to 244, evenly about 180, the lowest point of the
    // circle, so the banana hangs like a smile.
    float degrees = 116;
    for (const float girth : {0.25f, 0.65f, 0.9f, 1.0f, 1.0f, 1.0f, 0.9f, 0.65f, 0.25f}) {
        // The circle's tangent: a quarter turn ahead of the position. It stays in the xy plane and
        // so is never parallel to kForward, which LookRotation needs as a second direction.
        const Vec3 along{OnCircle(1, degrees + 90), 0};
        frames.push_back(
            {{OnCircle(kBendRadius, degrees), 0}, engine::LookRotation(along, engine::kForward), girth});
        degrees += 16;
    }
    // The tip and the stalk take their places from the first and last frames, so they follow when
    // the bend changes.
    return Model()
        .Add(shapes::Sweep(section, frames, /*closedSection=*/true).Smooth(60), 0xFFE95C)
        .Dot(kStalk, frames.front().position, 0.11f)
        .Box(kStalk, frames.back().position + Vec3{-0.05f, 0.11f, 0}, {0.16f, 0.36f, 0.16f}, {0, 0, 24})
        .Finish("Banana", 0);
}

Toy Carrot() {
    Model carrot;
    carrot.Turned(kOrange,
                  {{0, -1.3f}, {0.14f, -1.15f}, {0.32f, -0.4f}, {0.45f, 0.35f}, {0.38f, 0.62f}, {0, 0.72f}});
    // Each pair is a height on the root and the root's radius there, radius first. At -0.75 the
    // profile is about 0.24 wide, so a ring of 0.25 just shows; a new profile needs new pairs.
    for (const Vec2& groove : {Vec2{0.24f, -0.75f}, {0.36f, -0.22f}, {0.45f, 0.25f}}) {
        carrot.Add(shapes::Cylinder(groove.x + 0.01f, 0.04f, 12), 0xD45C08, {{0, groove.y, 0}});
    }
    for (const float lean : {-1.0f, 0.0f, 1.0f}) {
        carrot.Add(shapes::Sphere(1, 8), kLeaf,
                   {{0.26f * lean, 1.02f, 0}, {0, 0, -30 * lean}, {0.16f, 0.48f, 0.16f}});
    }
    return carrot.Finish("Carrot", 0);
}

Toy Watermelon() {
    constexpr float kDegrees = 110;
    const engine::Placement hanging{{}, {90, 0, 0}};
    Model slice;
    const auto addLayer = [&](Paint paint, float inner, float outer) {
        engine::Shape layer;
        // Turning back by half the angle, 55 degrees, centres the wedge. This happens inside the
        // layer, before `hanging` tips the whole about x.
        layer.Add(shapes::Wedge(inner, outer, 0.42f, kDegrees, 8), {{}, {0, -kDegrees / 2, 0}});
        slice.Add(layer, paint, hanging);
    };
    // Each layer starts at the radius where the last one ended, so that no gap opens between flesh
    // and rind.
    addLayer(0xFF4F66, 0.01f, 1.2f);
    addLayer(0xEFFFD8, 1.2f, 1.32f);
    addLayer(0x1FA648, 1.32f, 1.5f);
    // Radius and angle. The slice spans 125 to 235 degrees, so the seeds at 148, 180 and 212 lie
    // well inside; at 0.45 long they stick out of both faces of the 0.42 thick flesh.
    for (const Vec2& seed : {Vec2{0.48f, 180}, {0.85f, 148}, {0.92f, 180}, {0.85f, 212}}) {
        slice.Add(shapes::Cylinder(1, 0.45f, 7), kInk,
                  {{OnCircle(seed.x, seed.y), 0}, {90, 0, 0}, {0.06f, 1, 0.1f}});
    }
    return slice.Finish("Watermelon");
}

Toy Grapes() {
    Model bunch;
    const Vec3 berries[] = {{-0.55f, 0.5f, 0},  {0, 0.55f, -0.3f}, {0.55f, 0.5f, 0},  {0, 0.55f, 0.3f},
                            {-0.3f, 0, -0.18f}, {0.3f, 0, -0.18f}, {0, -0.02f, 0.3f}, {0, -0.52f, 0}};
    for (const Vec3& berry : berries) bunch.Ball(0xB94CF0, berry, Vec3{0.37f}, 9);
    return bunch.Box(kStalk, {0, 0.98f, 0}, {0.12f, 0.55f, 0.12f})
        .Add(shapes::Sphere(1, 8), kLeaf, {{0.38f, 1, 0}, {0, 0, 15}, {0.42f, 0.18f, 0.26f}})
        .Finish("Grapes");
}

Toy Mushroom() {
    Model mushroom;
    // The underside and the cap meet at radius 0.98 and height 0, and both have 14 segments, so
    // their edges coincide. The open top of the stem is hidden inside.
    mushroom.Turned(0xFFF1D6, {{0, -0.9f}, {0.4f, -0.86f}, {0.46f, -0.55f}, {0.32f, 0.02f}}, 10)
        .Turned(0xF0CFA8, {{0.3f, 0.02f}, {0.98f, 0}}, 14)
        .Turned(0xE0262E, {{0.98f, 0}, {1, 0.2f}, {0.8f, 0.6f}, {0.45f, 0.86f}, {0, 0.94f}}, 14)
        .Ball(kSnow, {0, 0.88f, 0}, {0.26f, 0.1f, 0.26f}, 8);
    // The spots sit at 36, 108, 180, 252 and 324 degrees; each is tipped down the slope and then
    // turned to its own angle.
    for (int spot = 0; spot < 5; ++spot) {
        const float degrees = 72.0f * spot + 36;
        const Vec2 place = OnCircle(0.81f, degrees);
        mushroom.Add(shapes::Sphere(1, 8), kSnow,
                     {{place.x, 0.5f, place.y}, {58, degrees, 0}, {0.22f, 0.09f, 0.22f}});
    }
    return mushroom.Finish("Mushroom");
}

Toy Donut() {
    constexpr Paint kSprinkles[] = {kSnow, kYellow, 0x3FD8FF};
    Model donut;
    // Iced on both sides, so that a pair looks alike however it lies.
    const engine::Placement upright{{}, {90, 0, 0}};
    donut.Add(shapes::Torus(0.64f, 0.36f, 16), 0xFF62B4, upright)
        .Add(shapes::Lathe({{0.9f, -0.2f}, {1.05f, -0.1f}, {1.05f, 0.1f}, {0.9f, 0.2f}}, 16, 90), kDough,
             upright);
    // Radius, colour and tilt change at different rates to look scattered: sprinkle 4 lies at 160
    // degrees, on the outer radius of 0.7, in yellow. A length of 0.76 against the ring's 0.72
    // shows it on both sides.
    for (int sprinkle = 0; sprinkle < 9; ++sprinkle) {
        const Vec2 place = OnCircle(sprinkle % 2 == 0 ? 0.7f : 0.58f, 40.0f * sprinkle);
        donut.Box(kSprinkles[sprinkle % 3], {place, 0}, {0.22f, 0.07f, 0.76f}, {0, 0, 67.0f * sprinkle});
    }
    return donut.Finish("Donut", 0);
}

Toy IceCream() {
    return Model()
        .Turned(kDough, {{0, -1.4f}, {0.08f, -1.35f}, {0.3f, -0.65f}, {0.52f, 0}, {0, 0}})
        .Add(shapes::Cylinder(0.43f, 0.05f, 12), 0xB9752E, {{0, -0.32f, 0}})
        .Add(shapes::Cylinder(0.3f, 0.05f, 12), 0xB9752E, {{0, -0.7f, 0}})
        .Ball(0x8CF5C8, {0, 0.2f, 0}, {0.66f, 0.48f, 0.66f})
        .Ball(0xFFF3DC, {0, 0.7f, 0}, {0.52f, 0.44f, 0.52f})
        .Ball(kRed, {0, 1.2f, 0}, Vec3{0.18f}, 8)
        .Finish("IceCream", 0);
}

Toy Burger() {
    Model burger;
    // Stacked from the bottom up, each layer touching or overlapping the next. The cheese is
    // turned by 45 degrees so that its corners, 1.17 from the middle, stick out past the 1.1 of
    // the leaf above it.
    burger.Turned(kDough, {{0, -0.66f}, {0.8f, -0.66f}, {0.96f, -0.5f}, {0.92f, -0.34f}, {0, -0.34f}}, 14)
        .Add(shapes::Cylinder(1, 0.26f, 14), 0x6A3418, {{0, -0.21f, 0}})
        .Box(kYellow, {0, -0.04f, 0}, {1.66f, 0.08f, 1.66f}, {0, 45, 0})
        .Add(shapes::Cylinder(1.1f, 0.09f, 9), 0x52D13C, {{0, 0.05f, 0}})
        .Add(shapes::Cylinder(0.96f, 0.12f, 12), kRed, {{0, 0.15f, 0}})
        .Turned(kDough, {{0, 0.2f}, {0.96f, 0.2f}, {0.94f, 0.48f}, {0.6f, 0.8f}, {0, 0.92f}}, 14);
    for (int seed = 0; seed < 5; ++seed) {
        const Vec2 place = OnCircle(0.48f, 72.0f * seed);
        burger.Ball(0xFFF6DE, {place.x, 0.82f, place.y}, {0.12f, 0.05f, 0.07f}, 5);
    }
    return burger.Finish("Burger", 25);
}

}  // namespace

std::vector<Toy> Foods() {
    return {Apple(), Banana(), Carrot(), Watermelon(), Grapes(), Mushroom(), Donut(), IceCream(), Burger()};
}

}  // namespace Match3D
