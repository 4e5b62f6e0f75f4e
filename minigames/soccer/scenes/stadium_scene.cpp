/*
 * Builds the ground round a pitch whose goal line lies on z = 0 and whose play area runs towards
 * -z: unlit painted meshes, floodlight sprites, colliders and a light, gathered under one root
 * object. Builders such as Grass, Markings and Band only compute geometry, and AddScenery turns a
 * finished shape into a child with a renderer. The shared constants tie the parts together, so a
 * change to the run-off moves the hoardings, the stand, the lamps and the barriers behind the goal
 * alike. Drawn walls do not stop the ball; the boxes made in AddColliders do.
 */
#include "engine/physics/colliders_3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sunlight.h"
#include "minigames/soccer/scenes/pitch_scene.h"

namespace SoccerStrike {
namespace {

using engine::Color;
using engine::kWhite;
using engine::Shape;
using engine::Sprite;
namespace shapes = engine::shapes;

constexpr float kPitchHalfWidth = 34;
constexpr float kPitchLength = 105;
/// From the pitch's lines to the hoardings; the back camera stands within it.
constexpr float kRunOff = 11;
constexpr float kStripeLength = 2.75f;
constexpr float kGrassTile = 2;
constexpr float kLineWidth = 0.14f;
// Lifts the markings just above the grass at height 0, so that the two do not compete for the same
// depth. The ball's shadow in Shoot lies higher still, at 0.015.
constexpr float kLineHeight = 0.006f;
constexpr float kHoardingHeight = 1;
constexpr float kStandTop = 6;
constexpr float kStandDepth = 7;

/// The floodlights leave the ground without shading, so it is painted.
Ref<Object> AddScenery(Ref<Object> stadium, std::string name, Shape shape, Sprite texture = {}) {
    const Ref<Object> object = stadium->AddChild(std::move(name));
    object->Add<engine::MeshRenderer>(std::move(shape),
                                      engine::Material{.texture = texture, .lit = false, .twoSided = true});
    return object;
}

/// Mown in stripes, and darker away from the goal mouth.
Shape Grass() {
    constexpr int kColumns = 8;
    // Eight columns of 11.5 span x from -46 to 46, one unit past the hoardings at 45. The split
    // also gives the vertex colours below places to change across the width.
    constexpr float kColumnWidth = 2 * (kPitchHalfWidth + kRunOff + 1) / kColumns;
    Shape grass;
    // Stripe -5 reaches z = 13.75 and stripe 42, the last, ends at z = -118.25, so the grass
    // passes under the hoardings at 11 and -116. For a negative odd stripe the remainder is -1,
    // which still counts as true and keeps the stripes alternating.
    for (int stripe = -5; stripe * kStripeLength < kPitchLength + kRunOff + 1; ++stripe) {
        for (int column = 0; column < kColumns; ++column) {
            const Vec3 middle{(column + 0.5f - kColumns / 2) * kColumnWidth, 0,
                              -(stripe + 0.5f) * kStripeLength};
            grass.Add(shapes::Plane({kColumnWidth, kStripeLength}), {middle},
                      kWhite.Darker(stripe % 2 ? 0.13f : 0));
        }
    }
    // Texture coordinates come from the place on the ground, not from each plane, so the grass
    // runs on over the seams. The two darkenings add up: 11 behind the goal line takes 0.4, and 45
    // to the side takes 0.25.
    for (engine::MeshVertex& vertex : grass.vertices) {
        const Vec3 at = vertex.position;
        vertex.uv = Vec2{at.x, at.z} / kGrassTile;
        vertex.color = vertex.color.Darker(0.4f * engine::InverseLerp(0, kRunOff, at.z) +
                                           0.25f * engine::InverseLerp(10, 45, std::abs(at.x)));
    }
    return grass;
}

// Points are x and z on the ground. The heading is measured from the z axis, along which a plane
// has its length, so the goal line from x = -34 to 34 turns by 90 degrees. The extra length, a
// quarter of the line width at each end, lets pieces overlap where they meet.
void AddLine(Shape& lines, Vec2 from, Vec2 to) {
    const Vec2 middle = (from + to) / 2.0f;
    const float heading = glm::degrees(std::atan2(to.x - from.x, to.y - from.y));
    lines.Add(shapes::Plane({kLineWidth, glm::distance(from, to) + kLineWidth / 2}),
              {{middle.x, kLineHeight, middle.y}, {0, heading, 0}}, Color::Hex(0xEAF7E6));
}

/// `halfAngle` to either side of -z.
void AddArc(Shape& lines, Vec2 center, float radius, float halfAngle) {
    constexpr int kPieces = 36;
    // Step 0 lies at -halfAngle, step 18 straight towards -z and step 36 at +halfAngle, so a half
    // angle of 180 closes a full circle.
    const auto point = [&](int step) {
        const float angle = glm::radians(halfAngle) * (2.0f * step / kPieces - 1);
        return center + radius * Vec2{std::sin(angle), -std::cos(angle)};
    };
    for (int step = 0; step < kPieces; ++step) AddLine(lines, point(step), point(step + 1));
}

Shape Markings() {
    Shape lines;
    AddLine(lines, {-kPitchHalfWidth, 0}, {kPitchHalfWidth, 0});
    // The goal area, the penalty area and the half, by their half width and depth.
    for (const Vec2& box :
         {Vec2{9.16f, 5.5f}, Vec2{20.16f, 16.5f}, Vec2{kPitchHalfWidth, kPitchLength / 2}}) {
        AddLine(lines, {-box.x, 0}, {-box.x, -box.y});
        AddLine(lines, {box.x, 0}, {box.x, -box.y});
        AddLine(lines, {-box.x, -box.y}, {box.x, -box.y});
    }
    // This arc ends on the edge of the penalty area: 9.15 * cos(53°) is about 5.5, and 11 + 5.5 =
    // 16.5.
    AddArc(lines, {0, -11}, 9.15f, 53);
    // With a radius of half the line width, the strokes reach the centre and the circle fills in
    // to a spot.
    AddArc(lines, {0, -11}, kLineWidth / 2, 180);
    AddArc(lines, {0, -kPitchLength / 2}, 9.15f, 180);
    return lines;
}

/// The lower or upper edge of a band that runs round the ground.
struct Edge {
    /// Outwards from the hoardings.
    float setBack;
    float height;
    Color color;
};

/// Its texture repeats every `tileLength`, and reads from the pitch.
Shape Band(Edge lower, Edge upper, float tileLength = 1) {
    const Vec3 middle{0, 0, -kPitchLength / 2};
    const Vec3 halfSize{kPitchHalfWidth + kRunOff, 0, kPitchLength / 2 + kRunOff};
    Shape band;
    // Each side starts as a quad with corners at -1 and 1, which are then pushed out to the ring.
    // Neighbouring sides arrive at the same corner points, so the band closes without gaps.
    for (const Vec3& outward : {engine::kForward, engine::kRight, -engine::kForward, -engine::kRight}) {
        const Vec3 right = glm::cross(engine::kUp, outward);
        Shape side = shapes::Quad({2, 2});
        for (engine::MeshVertex& vertex : side.vertices) {
            const Edge& edge = vertex.position.y > 0 ? upper : lower;
            // The set back is added to each component, but `outward` and `right` have no height,
            // so only x and z grow. With no set back the ring runs at x = -45 and 45, and from z =
            // 11 to -116.
            const Vec3 corner = (outward + right * vertex.position.x) * (halfSize + edge.setBack);
            vertex.position = middle + corner + engine::kUp * edge.height;
            // Measured in world units along the side, so long and short sides show the texture at
            // one scale. With a tile of 12, the 90 wide hoarding behind the goal shows 7.5
            // repeats.
            vertex.uv.x = glm::dot(corner, right) / tileLength;
            vertex.color = edge.color;
        }
        band.Add(side);
    }
    return band;
}

Shape Concrete() {
    const Color dark = Color::Hex(0x120C36);
    const Color violet = Color::Hex(0x3B2A8C);
    const Color neon = Color::Hex(0x6FD3FF);
    // The upper wall stands one unit in front of the crowd's top edge. It spans heights 5.8 to 6.7
    // and so overlaps that edge, which is at 6; the neon strip starts where the wall ends.
    const float front = kStandDepth - 1;
    return Shape()
        .Add(Band({0.9f, 0, dark}, {0.9f, 1.5f, violet}))
        .Add(Band({front, kStandTop - 0.2f, dark}, {front, kStandTop + 0.7f, violet}))
        .Add(Band({front, kStandTop + 0.7f, neon}, {front, kStandTop + 0.8f, neon}));
}

void AddFloodlights(Ref<Object> stadium) {
    // Puts the lamps over the back edge of the stand, 11 + 7 = 18 outside the lines.
    const float beyondLines = kRunOff + kStandDepth;
    const auto addAt = [stadium](float x, float z) {
        const auto lamp = stadium->AddChild("Floodlight", {x, kStandTop + 2.4f, z})
                              ->Add<engine::SpriteRenderer>(Sprite("soccer/floodlight"));
        lamp->size = {8, 6};
        lamp->facesCamera = true;
    };
    for (float x = -45.5f; x < 46; x += 13) {
        addAt(x, beyondLines);
        addAt(x, -kPitchLength - beyondLines);
    }
    for (float z = 6; z > -kPitchLength; z -= 18) {
        addAt(-kPitchHalfWidth - beyondLines, z);
        addAt(kPitchHalfWidth + beyondLines, z);
    }
}

void AddColliders(Ref<Object> stadium) {
    // The box is 2 high and centred at -1, so its top is the ground at height 0.
    const auto ground =
        stadium->AddChild("Ground", {0, -1, -40})->Add<engine::BoxCollider>(Vec3{240, 2, 240});
    ground->bounce = 0.55f;
    // The box is 1 thick and shifted by half of that, so `z` is the face the ball meets. The kNet
    // tag makes Shoot end the live turn and cut the ball to a third of its speed on contact.
    const auto addBarrier = [stadium](const char* name, float z, float height) {
        const Ref<Object> barrier = stadium->AddChild(name, {0, height / 2, z + 0.5f});
        barrier->SetTag(tags::kNet);
        barrier->Add<engine::BoxCollider>(Vec3{120, height, 1})->bounce = 0.3f;
    };
    addBarrier("HoardingBarrier", kRunOff, kHoardingHeight);
    // Stands one unit behind the hoarding and rises to 7, for balls that clear the hoarding's
    // height of 1.
    addBarrier("StandBarrier", kRunOff + 1, kStandTop + 1);
    // Every swipe has this to aim at. On the goal line, it sends the ball to just where the finger points.
    stadium->AddChild("Backdrop", {0, 30, 0.15f})->Add<engine::BoxCollider>(Vec3{200, 60, 0.1f})->isTrigger =
        true;
}

// The scenery is unlit, so these colours matter only to other objects. Shadows are at strength 0,
// and Shoot moves a shadow object along under the ball instead.
void AddLight(Ref<Object> stadium) {
    const Ref<engine::Sunlight> light = stadium->AddChild("Light")->Add<engine::Sunlight>();
    light->GetObject().SetLocalEuler({42, 20, 0});
    light->color = {0.45f, 0.44f, 0.4f};
    light->skyLight = {0.8f, 0.8f, 0.86f};
    light->groundLight = {0.46f, 0.56f, 0.5f};
    light->shadowStrength = 0;
}

}  // namespace

// Returns the crowd object, not the root; the root is its parent.
Ref<Object> AddStadium() {
    const Ref<Object> stadium = Object::Create("Stadium");
    AddLight(stadium);
    AddColliders(stadium);
    AddFloodlights(stadium);
    AddScenery(stadium, "Grass", Grass(), Sprite("soccer/grass"));
    AddScenery(stadium, "Markings", Markings());
    AddScenery(stadium, "Hoardings",
               Band({0, 0, kWhite.Darker(0.3f)}, {0, kHoardingHeight, kWhite.Darker(0.15f)}, 12),
               Sprite("soccer/hoarding"));
    AddScenery(stadium, "Concrete", Concrete());
    const Shape crowd =
        Band({1, 1.2f, Color::Hex(0xA8A2D4)}, {kStandDepth, kStandTop, Color::Hex(0x463E88)}, 7);
    return AddScenery(stadium, "Crowd", crowd, Sprite("soccer/crowd"));
}

}  // namespace SoccerStrike
