/*
 * Builds thirteen playthings, from boxes and turned profiles to pillows and a ball cut into
 * panels. Some habits recur: a part that runs right through a body shows on both faces,
 * neighbouring profiles share a radius and height where they meet, and surfaces that would
 * coincide are set slightly apart. Finish rescales each toy, so what counts here is the proportion
 * between its parts.
 */
#include "minigames/match3d/toys/model.h"

namespace Match3D {
namespace {

using engine::Vec2;
using engine::Vec3;
namespace shapes = engine::shapes;

constexpr Paint kGlass = 0xA8ECFF;
constexpr Paint kBlue = 0x2C9BFF;

Toy Car() {
    Model car;
    // The red roof and pillar lie over the glass block and divide it into windows. The pillar is
    // 0.93 deep against the glass's 0.9, so it shows on both sides.
    car.SoftBox(kRed, {}, {2.2f, 0.58f, 1.05f}, 0.2f)
        .SoftBox(kGlass, {0.15f, 0.42f, 0}, {1.15f, 0.7f, 0.9f}, 0.2f)
        .Box(kRed, {0.15f, 0.77f, 0}, {0.88f, 0.08f, 0.76f})
        .Box(kRed, {0.15f, 0.48f, 0}, {0.12f, 0.56f, 0.93f});
    // For the lamps `side` is left or right, but for the white cylinder it picks the axle. One
    // cylinder serves both wheels: it reaches 0.62 from the middle, and the wheels end at 0.48 +
    // 0.12 = 0.6.
    for (const float side : {-1.0f, 1.0f}) {
        car.Dot(kYellow, {-1.04f, 0.06f, 0.3f * side}, 0.13f)
            .Add(shapes::Cylinder(0.16f, 1.24f, 8), kSnow, {{0.66f * side, -0.3f, 0}, {90, 0, 0}});
        for (const float x : {-0.66f, 0.66f}) {
            car.Add(shapes::Cylinder(0.34f, 0.24f, 12), kInk, {{x, -0.3f, 0.48f * side}, {90, 0, 0}});
        }
    }
    return car.Finish("Car", 20, -20);
}

Toy Rocket() {
    Model rocket;
    // The nose starts at the radius and height where the body ends, 0.42 at 0.7. The portholes are
    // cylinders through the whole body, the blue one narrower and longer than the red, which
    // leaves a red rim on both sides.
    rocket.Turned(0xF2F4FF, {{0, -0.8f}, {0.34f, -0.8f}, {0.52f, -0.3f}, {0.54f, 0.2f}, {0.42f, 0.7f}})
        .Turned(kRed, {{0.42f, 0.7f}, {0.25f, 1.05f}, {0, 1.34f}})
        .Turned(kYellow, {{0, -1.35f}, {0.25f, -1}, {0.2f, -0.8f}}, 8)
        .Add(shapes::Cylinder(0.27f, 1.08f, 10), kRed, {{0, 0.18f, 0}, {90, 0, 0}})
        .Add(shapes::Cylinder(0.19f, 1.12f, 10), kBlue, {{0, 0.18f, 0}, {90, 0, 0}});
    const engine::Shape fin =
        shapes::Extrude({{0.45f, -0.1f}, {0.88f, -0.6f}, {0.88f, -1.1f}, {0.3f, -0.7f}}, 0.12f);
    // The fin is drawn on the +x side, clear of the axis, so quarter turns about y spread four
    // copies around the body.
    for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) rocket.Add(fin, kRed, {{}, {0, degrees, 0}});
    return rocket.Finish("Rocket", 0);
}

Toy Aeroplane() {
    // Serves twice: at full size as the wing, and scaled to 0.45 of its span as the tailplane, so
    // a change here alters both.
    const engine::Shape wing = shapes::Extrude(
        {{0, 0.5f}, {1.2f, 0.1f}, {1.25f, -0.22f}, {0, -0.12f}, {-1.25f, -0.22f}, {-1.2f, 0.1f}}, 0.13f);
    return Model()
        .Turned(0x62D2FF,
                {{0, -1.2f}, {0.16f, -1.1f}, {0.34f, -0.1f}, {0.37f, 0.55f}, {0.26f, 0.92f}, {0, 1.04f}})
        .Add(wing, kSnow, {{0, 0.1f, 0}})
        .Add(wing, kSnow, {{0, -1, 0}, {}, {0.45f, 0.6f, 0.8f}})
        .Box(kOrange, {0, -0.98f, -0.26f}, {0.09f, 0.36f, 0.44f})
        .Ball(0x1C3C8C, {0, 0.35f, -0.28f}, {0.2f, 0.34f, 0.2f}, 8)
        .Ball(kOrange, {0, 1.06f, 0}, {0.6f, 0.07f, 0.12f}, 8)
        .Finish("Aeroplane", 0);
}

Toy Boat() {
    // Turned round and then squashed by its placement to 1.15 by 0.48, which makes an oval. The
    // deck has a scale of its own and ends at 0.88 * 1.18 = 1.04, inside the rim; change the two
    // together.
    const engine::Shape hull =
        shapes::Lathe({{0, -0.55f}, {0.6f, -0.5f}, {0.92f, -0.2f}, {1, 0.05f}, {0, 0.05f}}, 14, 50);
    return Model()
        .Add(hull, 0x18B878, {{}, {}, {1.15f, 1, 0.48f}})
        .Add(shapes::Cylinder(0.88f, 0.06f, 14), 0xF0C080, {{0, 0.05f, 0}, {}, {1.18f, 1, 0.44f}})
        .Box(0x8A5428, {0, 0.85f, 0}, {0.1f, 1.7f, 0.1f})
        .Add(shapes::Extrude({{0.1f, 0.25f}, {0.1f, 1.5f}, {0.62f, 0.95f}, {0.98f, 0.25f}}, 0.12f), kSnow)
        .Add(shapes::Extrude({{-0.1f, 0.25f}, {-0.85f, 0.25f}, {-0.1f, 1.3f}}, 0.12f), kYellow)
        .Add(shapes::Extrude({{0, 1.45f}, {-0.45f, 1.6f}, {0, 1.75f}}, 0.08f), kRed)
        .Finish("Boat");
}

Toy Robot() {
    constexpr Paint kSteel = 0xB8C4D6;
    constexpr Paint kIron = 0x76849C;
    Model robot;
    robot.SoftBox(kSteel, {}, {1.05f, 0.95f, 0.7f}, 0.12f)
        .SoftBox(kSteel, {0, 0.86f, 0}, {0.9f, 0.68f, 0.66f}, 0.14f)
        .Box(kOrange, {0, 0.04f, 0}, {0.56f, 0.4f, 0.76f})
        .Box(kInk, {0, 0.7f, -0.32f}, {0.4f, 0.07f, 0.06f})
        .Box(kIron, {0, 1.28f, 0}, {0.07f, 0.25f, 0.07f})
        .Dot(kRed, {0, 1.46f, 0}, 0.13f);
    // Arms tilt with the sign of the side, so both hands swing away from the body; the hands are
    // placed by their own numbers and don't follow the arms.
    for (const float side : {-1.0f, 1.0f}) {
        robot.Ball(0x10C8FF, {0.2f * side, 0.94f, -0.32f}, {0.14f, 0.14f, 0.08f}, 8)
            .Box(kIron, {0.68f * side, 0.05f, 0}, {0.22f, 0.7f, 0.26f}, {0, 0, 16 * side})
            .Dot(kRed, {0.8f * side, -0.36f, 0}, 0.17f)
            .Box(kIron, {0.26f * side, -0.66f, 0}, {0.28f, 0.45f, 0.3f})
            .Box(kRed, {0.28f * side, -0.92f, -0.05f}, {0.42f, 0.18f, 0.52f});
    }
    return robot.Finish("Robot", 10, -15);
}

Toy Star() {
    std::vector<Vec2> outline;
    // Four points for each tip: three close together, which blunt it, and the notch halfway to the
    // next. The angles only ever grow, from -5, 0, 5 and 36 to 283, 288, 293 and 324, so the
    // outline goes round once without crossing itself.
    for (int point = 0; point < 5; ++point) {
        const float degrees = 72.0f * point;
        outline.insert(outline.end(), {OnCircle(0.96f, degrees - 5), OnCircle(1.02f, degrees),
                                       OnCircle(0.96f, degrees + 5), OnCircle(0.54f, degrees + 36)});
    }
    return Model().Pillow(0xFFB41C, outline, 0.62f).Finish("Star", 0);
}

Toy Heart() {
    const std::vector<Vec2> half{{0, 0.5f},  {0.2f, 0.76f},   {0.48f, 0.86f},  {0.76f, 0.78f}, {0.96f, 0.54f},
                                 {1, 0.22f}, {0.84f, -0.16f}, {0.46f, -0.58f}, {0, -0.92f}};
    std::vector<Vec2> outline = half;
    // Walks back up the other side, from index 7 to 1. The first and last points lie on the axis
    // at x = 0 and would be doubled if mirrored: 9 + 7 = 16 points in all.
    for (size_t i = half.size() - 2; i > 0; --i) outline.push_back({-half[i].x, half[i].y});
    return Model().Pillow(0xFF2E88, outline, 0.85f).Finish("Heart", 0);
}

Toy Die() {
    constexpr float kPipGap = 0.24f;
    // How each face is turned from the top, in the order of their values.
    const Vec3 faces[] = {{0, 0, 0}, {90, 0, 0}, {0, 0, 90}, {0, 0, -90}, {-90, 0, 0}, {180, 0, 0}};
    // An even value is pairs of opposite pips; an odd one has one more in the middle.
    const Vec2 pairs[] = {{1, 1}, {1, -1}, {1, 0}};
    const engine::Shape pip = shapes::Lathe({{0.095f, 0}, {0, 0.01f}}, 9);

    Model die;
    // The cube's half side is 0.5, so pips placed at 0.505 lie just above the surface instead of
    // sharing it.
    die.SoftBox(kSnow, {}, Vec3{1}, 0.13f);
    for (int value = 1; value <= 6; ++value) {
        const Vec3 face = faces[value - 1];
        const auto addPip = [&](Vec2 place) {
            // A placement's angles turn the pip only about its own origin, so its position has to
            // be turned by the same angles. Opposite faces get opposite turns, and their values
            // add up to seven.
            die.Add(pip, kInk,
                    {engine::Euler(face) * Vec3{place.x * kPipGap, 0.505f, place.y * kPipGap}, face});
        };
        // A 5 gets the middle pip and 5 / 2 = 2 pairs, the four corners; a 6 gets no middle pip
        // and all three pairs.
        if (value % 2 == 1) addPip({});
        for (int pair = 0; pair < value / 2; ++pair) {
            addPip(pairs[pair]);
            addPip(-pairs[pair]);
        }
    }
    // A cube fills its box, so the bulk of 0.8 brings its side to about 0.55 where it would be
    // 0.69.
    return die.Finish("Die", 25, 25, 0.8f);
}

Toy BeachBall() {
    constexpr Paint kPanels[] = {kRed, kSnow, kBlue, kSnow, kYellow, kSnow};
    // A multiple of six, so that a sixth of the way round can hold whole segments: three of 20
    // degrees.
    constexpr int kSegments = 18;
    // One panel: the triangles of a ball that lie in its first sixth.
    engine::Shape panel = shapes::Sphere(1, kSegments);
    std::vector<std::uint32_t> kept;
    const std::vector<std::uint32_t>& indices = panel.slots.front();
    for (auto corner = indices.begin(); corner != indices.end(); corner += 3) {
        Vec3 sum;
        for (int i = 0; i < 3; ++i) sum += panel.vertices[corner[i]].position;
        // The three corners' sum points to the triangle's middle, and an angle needs no division
        // by three. It runs from z towards x like a turn about y, so the copies turned by 60
        // degrees below meet edge to edge.
        const float degrees = glm::degrees(std::atan2(sum.x, sum.z));
        if (degrees > 0 && degrees < 60) kept.insert(kept.end(), corner, corner + 3);
    }
    // Replaced only after the loop, which still reads the old list through `indices`. The vertices
    // all stay; only triangles are dropped.
    panel.slots.front() = kept;

    Model ball;
    for (int i = 0; i < 6; ++i) ball.Add(panel, kPanels[i], {{}, {0, 60.0f * i, 0}});
    // The slim white ball is hidden inside except at the poles, where its 1.04 passes the panels'
    // 1 and forms two caps. The strong lean brings the upper one into view.
    return ball.Ball(kSnow, {}, {0.42f, 1.04f, 0.42f}, 8).Finish("BeachBall", 50);
}

Toy Gift() {
    constexpr Paint kPaper = 0xA86BFF;
    Model gift;
    // The two ribbons cross on the lid, so their heights differ: their tops lie at 0.68 and 0.675
    // and don't flicker, and both clear the lid's 0.66.
    gift.Box(kPaper, {}, {1.3f, 1, 1.3f})
        .SoftBox(0xBE8CFF, {0, 0.5f, 0}, {1.46f, 0.32f, 1.46f}, 0.06f)
        .Box(kYellow, {0, 0.08f, 0}, {0.28f, 1.2f, 1.5f})
        .Box(kYellow, {0, 0.08f, 0}, {1.5f, 1.19f, 0.28f});
    for (const float side : {-1.0f, 1.0f}) {
        gift.Add(shapes::Torus(0.2f, 0.1f, 8), kYellow,
                 {{0.3f * side, 0.86f, 0}, {90, 0, 0}, {1.2f, 1.6f, 0.9f}});
    }
    return gift.Finish("Gift", 25, 25, 0.9f);
}

Toy Drum() {
    Model drum;
    // The pale cylinder reaches 0.62 up and down, past the hoops' 0.5 + 0.1 = 0.6, so one part
    // gives the drum both its skins.
    drum.Add(shapes::Cylinder(0.92f, 1, 16), kBlue).Add(shapes::Cylinder(0.86f, 1.24f, 16), 0xFFF1D6);
    for (const float side : {-1.0f, 1.0f})
        drum.Add(shapes::Cylinder(1, 0.2f, 16), kRed, {{0, 0.5f * side, 0}});
    // Cords stand 30 degrees apart and lean by 27 degrees to alternate sides, which makes a
    // zigzag. It closes only with an even number of cords.
    for (int cord = 0; cord < 12; ++cord) {
        const float degrees = 30.0f * cord;
        const Vec2 place = OnCircle(0.92f, degrees);
        drum.Box(kYellow, {place.x, 0, place.y}, {0.08f, 0.95f, 0.08f},
                 {0, degrees, cord % 2 == 0 ? 27 : -27});
    }
    return drum.Finish("Drum", 30, 0, 0.92f);
}

Toy TrafficCone() {
    constexpr Paint kPlastic = 0xFF5A14;
    // The white band shares its end radii and heights with the orange parts, 0.47 at 0.5 and 0.33
    // at 1.05, and all three have 14 segments, so no seam opens.
    return Model()
        .SoftBox(kPlastic, {0, -0.08f, 0}, {1.5f, 0.18f, 1.5f}, 0.08f)
        .Turned(kPlastic, {{0.6f, 0}, {0.47f, 0.5f}}, 14)
        .Turned(kSnow, {{0.47f, 0.5f}, {0.33f, 1.05f}}, 14)
        .Turned(kPlastic, {{0.33f, 1.05f}, {0.16f, 1.7f}, {0, 1.72f}}, 14)
        .Finish("TrafficCone", 20, 25);
}

Toy Gem() {
    engine::Shape stone = shapes::Lathe({{0, -1}, {1, 0.15f}, {0.95f, 0.28f}, {0.58f, 0.66f}, {0, 0.66f}}, 8);
    return Model().Add(stone.Smooth(5), 0x6CEEFF).Finish("Gem", 20);
}

}  // namespace

// The makers are private to this file, so a new toy reaches MakeToys only through this list.
std::vector<Toy> Playthings() {
    return {Car(), Rocket(),    Aeroplane(), Boat(), Robot(),       Star(), Heart(),
            Die(), BeachBall(), Gift(),      Drum(), TrafficCone(), Gem()};
}

}  // namespace Match3D
