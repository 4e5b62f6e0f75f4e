/*
 * Builds what one road segment shows, all of it placed from the segment's centre line. The roadway
 * samples that line into upright frames and sweeps flat outlines along them for the paving and the
 * kerbs. The scenery walks the same line by distance, setting islands and then balloons beside it
 * on alternating sides. Its random choices come from a single seeded source passed by reference,
 * so the order of the draws decides the look of everything drawn later.
 */
#include "minigames/colorsroad/scene/scenery.h"

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "minigames/colorsroad/road/path_follower_node.h"
#include "minigames/colorsroad/scene/props.h"

namespace ColorsRoad {

namespace {

using engine::Color;
using engine::Material;
using engine::MeshRenderer;
using engine::Object;
using engine::RandomSource;
using engine::Ref;
using engine::Shape;
using engine::Spline;
using engine::Vec3;
namespace shapes = engine::shapes;

/// Upright frames on the road's surface, a unit or so apart.
std::vector<shapes::SweepFrame> Frames(const Spline& line, float from, float to) {
    // The fraction is cut off, so steps can be a little over a unit long: a span of 76.9 gives 76
    // steps and 77 frames. The span must be at least one unit, or the division below is by zero.
    const int steps = static_cast<int>(to - from);
    std::vector<shapes::SweepFrame> frames;
    for (int step = 0; step <= steps; ++step) {
        const float distance = engine::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
        // The line passes through the balls' middles, so the surface lies one radius lower,
        // measured straight down even on a slope.
        frames.push_back({line.PointAt(distance) - engine::kUp * kBallRadius,
                          engine::LookRotation(line.DirectionAt(distance))});
    }
    return frames;
}

void AddPaving(Ref<Object> segment, const char* texture, const std::vector<shapes::SweepFrame>& frames,
               float unitsPerTile) {
    const Shape strip =
        shapes::Sweep({{-kRoadHalfWidth, 0}, {kRoadHalfWidth, 0}}, frames, false, unitsPerTile);
    segment->AddChild("Paving")->Add<MeshRenderer>(
        strip, Material{.texture = engine::Sprite(texture), .lit = false});
}

Shape Pine() {
    return Shape()
        .Add(shapes::Cylinder(0.1f, 0.5f, 5), {{0, 0.25f, 0}}, Color::Hex(0x8A5A44))
        .Add(shapes::Cone(0.62f, 0.95f, 7), {{0, 0.9f, 0}}, Color::Hex(0x1FA878))
        .Add(shapes::Cone(0.46f, 0.8f, 7), {{0, 1.4f, 0}}, Color::Hex(0x3CCB8C));
}

Shape BlossomTree() {
    return Shape()
        .Add(shapes::Cylinder(0.1f, 0.8f, 5), {{0, 0.4f, 0}}, Color::Hex(0x8A5A44))
        .Add(shapes::Sphere(0.55f, 8), {{0, 1.15f, 0}}, Color::Hex(0xFFB4DA))
        .Add(shapes::Sphere(0.36f, 7), {{0.4f, 0.88f, -0.15f}}, Color::Hex(0xFFD2E8));
}

Shape Crystals() {
    // One crystal serves three times: upright at full size, then two smaller copies leaning to
    // opposite sides.
    const Shape crystal = shapes::Lathe({{0.14f, 0}, {0.26f, 0.95f}, {0, 1.35f}}, 5, 10);
    return Shape()
        .Add(crystal, {}, Color::Hex(0xC3A2FF))
        .Add(crystal, {{0.2f, 0, 0}, {0, 30, -32}, Vec3{0.65f}}, Color::Hex(0x9FF2EA))
        .Add(crystal, {{-0.2f, 0, 0}, {0, 10, 28}, Vec3{0.55f}}, Color::Hex(0xE6D4FF));
}

/// A faceted rock under a lawn, with three things of one kind on it.
Shape Island(RandomSource& chance) {
    // The lawn's rim is at height 0 and its middle at 0.08, so growths placed at height 0 sink
    // slightly into the turf and show no gap.
    Shape island;
    island.Add(
        shapes::Lathe({{0, -2.6f}, {0.6f, -1.9f}, {0.9f, -1.1f}, {1.45f, -0.7f}, {1.55f, -0.2f}}, 7, 10), {},
        Color::Hex(0xB58AC4));
    island.Add(shapes::Lathe({{1.5f, -0.3f}, {1.72f, -0.2f}, {1.62f, 0}, {0, 0.08f}}, 7, 10), {},
               Color::Hex(0x74DE8E));

    // Pine stands here twice, which gives it two of the four places in the draw.
    constexpr std::array kGrowths{Pine, BlossomTree, Pine, Crystals};
    const Shape growth = chance.Pick(kGrowths)();
    for (const float degrees : {0.0f, 120.0f, 240.0f}) {
        // Each draw has a statement of its own, because C++ doesn't fix the order in which a
        // call's arguments are evaluated, and another order would change the island.
        const Vec3 place = engine::Euler({0, degrees, 0}) * Vec3{0, 0, chance.Range(0.6f, 0.95f)};
        island.Add(growth, {place, {0, degrees, 0}, Vec3{chance.Range(0.65f, 1.15f)}});
    }
    return island;
}

Shape Balloon() {
    constexpr int kGores = 12;
    const auto outline =
        shapes::Rounded({{0.22f, 0}, {0.85f, 0.95f}, {0.82f, 1.65f}, {0.42f, 2.02f}, {0, 2.1f}}, 2);
    Shape envelope = shapes::Lathe(outline, kGores, 80);
    // Colours go by height and must be set before the basket and its ropes are added, or this loop
    // would repaint those too.
    for (engine::MeshVertex& vertex : envelope.vertices) {
        const bool inBand = vertex.position.y > 0.7f && vertex.position.y < 1.4f;
        vertex.color = Color::Hex(inBand ? 0xFFF6E8 : 0xA674FF);
    }
    envelope.Add(shapes::Box({0.34f, 0.26f, 0.34f}), {{0, -0.45f, 0}}, Color::Hex(0xB07A4C));
    // The ropes reach from -0.35 to 0.05, so they overlap both the basket's top at -0.32 and the
    // envelope's mouth at 0.
    for (const float x : {-0.15f, 0.15f}) envelope.Add(shapes::Box({0.03f, 0.4f, 0.03f}), {{x, -0.15f, 0}});
    return envelope;
}

// Both offsets are in the line's own frame, so on a slope `up` leans with the road. They count
// from the balls' middles, not from the surface.
Vec3 Beside(const Spline& line, float distance, float right, float up) {
    return line.PointAt(distance) + engine::LookRotation(line.DirectionAt(distance)) * Vec3{right, up, 0};
}

}  // namespace

void AddRoadway(Ref<Object> segment, const Spline& line) {
    constexpr float kLaunchPadLength = 3;
    constexpr float kKerbWidth = 0.2f;
    constexpr float kDeckDepth = 0.45f;
    // Both strips use this distance as an end, so the road's paving stops exactly where the pad
    // begins.
    const float padStart = line.Length() - kLaunchPadLength;
    AddPaving(segment, "colorsroad/road", Frames(line, 0, padStart), 4);
    AddPaving(segment, "colorsroad/launch_pad", Frames(line, padStart, line.Length()), 1);

    const auto frames = Frames(line, 0, line.Length());
    Shape kerbs;
    // The two left edges are -1.99 and 1.79, so each kerb lies just outside the paving and covers
    // none of it.
    for (const float left : {-kRoadHalfWidth - kKerbWidth, kRoadHalfWidth}) {
        const float right = left + kKerbWidth;
        kerbs.Add(shapes::Sweep({{left, -kDeckDepth}, {left, 0.12f}, {right, 0.12f}, {right, -kDeckDepth}},
                                frames, true));
    }
    // Closes the deck's front below the paving. Moving it down by half its height brings its top
    // edge level with the surface.
    kerbs.Add(shapes::Quad({2 * kRoadHalfWidth, kDeckDepth}),
              {frames.front().position - engine::kUp * (kDeckDepth / 2)});
    segment->AddChild("Kerbs")->Add<MeshRenderer>(std::move(kerbs), Material{.color = Color::Hex(0xEDE6FF)});
}

void AddScenery(Ref<Object> segment, const Spline& line, int seed) {
    constexpr float kIslandSpacing = 7.5f;
    RandomSource chance(static_cast<std::uint64_t>(seed));
    float side = 1;
    for (float distance = 4; distance < line.Length(); distance += kIslandSpacing, side = -side) {
        const float size = chance.Range(0.8f, 1.35f);
        // The lawn is at most 1.72 * size in radius, so 2 * size plus at least 0.5 keeps it clear
        // of the kerb, which takes up 0.2.
        const float offset = kRoadHalfWidth + 2 * size + chance.Range(0.5f, 2.5f);
        const Ref<Object> island =
            segment->AddChild("Island", Beside(line, distance, side * offset, chance.Range(-2.6f, -0.6f)));
        island->SetLocalScale(size);
        island->SetLocalEuler({0, chance.Range(0.0f, 360.0f), 0});
        island->Add<MeshRenderer>(Island(chance), Material{.gloss = 0.1f});
    }

    const engine::Mesh balloonMesh = Balloon();
    for (const float share : {0.35f, 0.8f}) {
        side = -side;
        const Vec3 mooring = Beside(line, share * line.Length(), side * 5.5f, 3.5f);
        const Ref<Object> balloon = segment->AddChild("Balloon", mooring);
        balloon->Add<MeshRenderer>(balloonMesh);
        const auto drift = balloon->Add<PathFollowerNode>();
        drift->PathNode = {mooring + Vec3{0.6f, 1.2f, 0}, mooring + Vec3{-0.6f, 0.8f, 1}, mooring};
        drift->MoveSpeed = 0.25f;
    }
}

}  // namespace ColorsRoad
