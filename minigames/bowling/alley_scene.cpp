/*
 * Builds the bowling alley as one tree of objects, with plain box colliders for the physics and
 * separate meshes for the picture. AddAlley creates the root at the height of the lane's surface
 * and hands it to the Add functions, which hang their children on it, so a local height of 0 is
 * the top of the lane. Helpers that return a Shape only make geometry, which is merged by material
 * into a few renderers. The lane runs from the player towards smaller z.
 */
#include "engine/core/random.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/sunlight.h"
#include "minigames/bowling/lane.h"
#include "minigames/bowling/scenes.h"

namespace bowling {
namespace {

using engine::Color;
using engine::Material;
using engine::Object;
using engine::Ref;
using engine::Shape;
using engine::Sprite;
using engine::Vec2;
using engine::Vec3;
namespace shapes = engine::shapes;

constexpr float kLength = lane::kStartZ - lane::kEndZ;
constexpr float kMiddleZ = (lane::kStartZ + lane::kEndZ) / 2;
// The colliders of the side walls begin here too.
constexpr float kFoulLineZ = -2.6f;
/// Where the pin deck begins.
constexpr float kDeckZ = lane::kHeadPinZ + 1.2f;
/// The wall with the opening in which the pins stand.
constexpr float kWallZ = lane::kHeadPinZ - 1;
constexpr float kOpeningHeight = 4.3f;
constexpr float kPitDepth = 2.4f;
constexpr float kPitEndZ = lane::kEndZ - 4.5f;
constexpr float kKerbWidth = 0.6f;
constexpr float kKerbHeight = 0.35f;
constexpr float kHallHalfWidth = 30;
constexpr float kHallHeight = 30;
/// What lies on a surface is lifted this far off it.
constexpr float kInlayLift = 0.012f;
constexpr float kBoardFriction = 0.2f;

constexpr Color kCyanNeon = Color::Hex(0x5CF0FF);
constexpr Color kPinkNeon = Color::Hex(0xFF5CC8);
constexpr Color kCabinet = Color::Hex(0x2B1F78);

Ref<engine::MeshRenderer> AddScenery(Object& alley, std::string name, Shape shape, Material material) {
    const auto renderer =
        alley.AddChild(std::move(name))->Add<engine::MeshRenderer>(std::move(shape), material);
    // Shadows are off by default; a caller that wants them sets them on the returned renderer, as
    // the deck does.
    renderer->castsShadow = false;
    renderer->receivesShadow = false;
    return renderer;
}

/// A block between two opposite corners.
void AddSolid(Object& alley, std::string name, Vec3 corner, Vec3 opposite, float bounce = 0) {
    // The corners may come in either order, since the centre is their mean and the size an
    // absolute difference. Heights 0 and -4 give a block 4 high, centred at -2.
    const auto block = alley.AddChild(std::move(name), (corner + opposite) / 2.0f)
                           ->Add<engine::BoxCollider>(glm::abs(opposite - corner));
    block->friction = kBoardFriction;
    block->bounce = bounce;
}

void AddColliders(Object& alley) {
    // Thick blocks are harder for a fast body to pass through within one physics step.
    constexpr float kThick = 4;
    constexpr float kOuter = lane::kOuterHalfWidth;
    // The floors share this bottom, -2.4 - 4 = -6.4, so that no gap opens between neighbours whose
    // tops differ in height.
    constexpr float kBottom = -kPitDepth - kThick;
    AddSolid(alley, "Lane", {-lane::kHalfWidth, 0, lane::kStartZ}, {lane::kHalfWidth, kBottom, lane::kEndZ});
    for (const float side : {-1.0f, 1.0f}) {
        // The gutter collides as a flat floor one radius below the lane, though the visible one is
        // a round trough. For the left side the corners swap places in x, which AddSolid allows.
        AddSolid(alley, "Gutter", {side * lane::kHalfWidth, -lane::kGutterRadius, lane::kStartZ},
                 {side * kOuter, kBottom, lane::kEndZ});
        AddSolid(alley, "SideWall", {side * kOuter, kOpeningHeight, kFoulLineZ},
                 {side * (kOuter + kThick), kBottom, kPitEndZ}, 0.3f);
    }
    AddSolid(alley, "Pit", {-kOuter, -kPitDepth, lane::kEndZ}, {kOuter, kBottom, kPitEndZ});
    // Closes the far end of the pit over its full height, so that ball and pins stay in it.
    AddSolid(alley, "Cushion", {-kOuter, kOpeningHeight, kPitEndZ}, {kOuter, kBottom, kPitEndZ - kThick});
    // Covers the space behind the wall, so that a pin thrown upwards cannot leave it.
    AddSolid(alley, "Roof", {-kOuter, kOpeningHeight, kWallZ}, {kOuter, kOpeningHeight + kThick, kPitEndZ});
}

/// Strips of maple, each cut into lengths of slightly different shades.
Shape Boards(float nearZ, float farZ) {
    constexpr int kStrips = 21;
    constexpr float kStripWidth = 2 * lane::kHalfWidth / kStrips;
    constexpr float kGrainLength = 7;
    // The fixed seed gives the same floor at each build. Every call starts the sequence anew.
    engine::RandomSource chance(7);
    Shape boards;
    for (int strip = 0; strip < kStrips; ++strip) {
        // The half moves from a strip's edge to its middle, so strip 10 of the 21 lies at x = 0.
        const float x = -lane::kHalfWidth + (static_cast<float>(strip) + 0.5f) * kStripWidth;
        for (float z = nearZ; z > farZ;) {
            // The last board is cut to what is left plus a thousandth, so that rounding cannot
            // leave a sliver and another turn. With 5 left it is 5.001 long, and z ends just past
            // farZ.
            const float length = std::min(chance.Range(9.0f, 20.0f), z - farZ + 0.001f);
            const Color shade = engine::Lerp(Color::Hex(0xFFDFA8), Color::Hex(0xE5A862), chance.Value());
            // The grain repeats by length, twice on a board of 14, so long and short boards show
            // it at the same scale.
            boards.Add(shapes::Plane({kStripWidth, length}, {1, length / kGrainLength}),
                       {{x, 0, z - length / 2}}, shade);
            z -= length;
        }
    }
    return boards;
}

/// The foul line, and the dots and arrows to aim by.
Shape Inlays() {
    constexpr int kMarksEachSide = 3;
    constexpr float kMarkSpacing = lane::kPinSpacing / 2;
    const Color ink = Color::Hex(0x6A2E1C);
    // Outlined upright, with the tip at 1.1 and a notch in the tail. The pitch of -90 degrees
    // given on placing lays it flat, tip towards the pins.
    const Shape arrow = shapes::Extrude({{0, 1.1f}, {0.24f, -0.6f}, {0, -0.3f}, {-0.24f, -0.6f}}, kInlayLift);
    const Shape dot = shapes::Cylinder(0.09f, kInlayLift, 12);

    Shape inlays;
    inlays.Add(shapes::Plane({2 * lane::kHalfWidth, 0.14f}), {{0, kInlayLift, kFoulLineZ}}, ink);
    // Counts from -3 to 3, which gives seven marks with the middle one at x = 0.
    for (int mark = -kMarksEachSide; mark <= kMarksEachSide; ++mark) {
        const float x = static_cast<float>(mark) * kMarkSpacing;
        inlays.Add(dot, {{x, kInlayLift, -5.5f}}, ink);
        // The further out an arrow is, the nearer it lies to the player: z is -15 in the middle
        // and -13.7 at x = 1. Together they form a V that points at the pins.
        inlays.Add(arrow, {{x, kInlayLift, -15 + 1.3f * std::abs(x)}, {-90, 0, 0}}, ink);
    }
    return inlays;
}

Shape Gutter() {
    constexpr int kFacets = 8;
    std::vector<Vec2> section;
    for (int facet = 0; facet <= kFacets; ++facet) {
        // Walks a half circle below the rim: facet 0 is the left edge, facet 4 the lowest point,
        // one radius down, and facet 8 the right edge. The loop includes both ends, hence nine
        // points for eight facets.
        const float radians = engine::kPi * static_cast<float>(facet) / kFacets;
        section.push_back(-lane::kGutterRadius * Vec2{std::cos(radians), std::sin(radians)});
    }
    return shapes::Sweep(section, {{{0, 0, lane::kEndZ}, {}}, {{0, 0, lane::kStartZ}, {}}});
}

void AddLane(Object& alley) {
    // The lane fills most of the picture, so only its deck pays for light and shadow.
    const Sprite grain("bowling/grain");
    // Boards and deck meet at kDeckZ. They are separate meshes because they need different
    // materials.
    AddScenery(alley, "Boards", Boards(lane::kStartZ, kDeckZ), {.texture = grain, .lit = false});
    AddScenery(alley, "Deck", Boards(kDeckZ, lane::kEndZ), {.texture = grain})->receivesShadow = true;
    AddScenery(alley, "Inlays", Inlays(), {.lit = false});

    Shape fittings;
    Shape neon;
    for (const float side : {-1.0f, 1.0f}) {
        const float kerbX = side * (lane::kOuterHalfWidth + kKerbWidth / 2);
        // The trough's centre is one radius outside the lane, so its inner rim meets the lane's
        // edge.
        fittings
            .Add(Gutter(), {{side * (lane::kHalfWidth + lane::kGutterRadius), 0, 0}}, Color::Hex(0x4A4694))
            .Add(shapes::Box({kKerbWidth, kKerbHeight, kLength}), {{kerbX, kKerbHeight / 2, kMiddleZ}},
                 kCabinet);
        neon.Add(shapes::Box({0.18f, 0.1f, kLength}), {{kerbX, kKerbHeight, kMiddleZ}}, kCyanNeon)
            .Add(shapes::Plane({0.07f, kLength}), {{side * lane::kHalfWidth, kInlayLift, kMiddleZ}},
                 kPinkNeon);
    }
    AddScenery(alley, "Fittings", fittings, {.gloss = 0.8f});
    AddScenery(alley, "Neon", neon, {.lit = false});

    // The wall's lights, mirrored in the polish.
    constexpr float kSheenLength = 34;
    // Lies at twice the height given to the inlays, since surfaces at one depth would flicker. It
    // starts at the deck and reaches 34 units towards the player.
    AddScenery(alley, "Sheen",
               Shape().Add(shapes::Plane({2 * lane::kHalfWidth, kSheenLength}),
                           {{0, 2 * kInlayLift, kDeckZ + kSheenLength / 2}}),
               {.texture = Sprite("bowling/sheen"), .lit = false, .seeThrough = true});
}

/// A picture that faces the player, between two heights.
Shape Panel(float x, float width, float bottom, float top, float z) {
    // The half turn about y makes the quad face up the lane. Heights 0 and 8 give a quad 8 high,
    // centred at 4.
    return Shape().Add(shapes::Quad({width, top - bottom}), {{x, (bottom + top) / 2, z}, {0, 180, 0}});
}

void AddPinCave(Object& alley) {
    constexpr float kWidth = 2 * lane::kOuterHalfWidth;
    constexpr float kDepth = kWallZ - kPitEndZ;
    constexpr float kHeight = kOpeningHeight + kPitDepth;
    constexpr float kCaveZ = (kWallZ + kPitEndZ) / 2;
    AddScenery(alley, "Curtain", Panel(0, kWidth, -kPitDepth, kOpeningHeight, kPitEndZ),
               {.texture = Sprite("bowling/curtain"), .lit = false});

    Shape cave;
    // Floor and ceiling are the same plane; a roll of 180 degrees turns the ceiling's face down.
    cave.Add(shapes::Plane({kWidth, kDepth}), {{0, -kPitDepth, kCaveZ}}, Color::Hex(0x080518))
        .Add(shapes::Plane({kWidth, kDepth}), {{0, kOpeningHeight, kCaveZ}, {0, 0, 180}},
             Color::Hex(0x080518))
        .Add(shapes::Box({kWidth, 0.14f, 0.14f}), {{0, kOpeningHeight, kWallZ + 0.1f}}, kCyanNeon);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * lane::kOuterHalfWidth;
        // The sign of the turn follows the side, so both walls face inwards. They are 4.3 + 2.4 =
        // 6.7 high, and centred at 4.3 - 3.35 = 0.95 they reach from the pit's floor to the
        // ceiling.
        cave.Add(shapes::Quad({kDepth, kHeight}),
                 {{x, kOpeningHeight - kHeight / 2, kCaveZ}, {0, side * 90, 0}}, Color::Hex(0x1E1560))
            .Add(shapes::Box({0.14f, kOpeningHeight, 0.14f}), {{x, kOpeningHeight / 2, kWallZ + 0.1f}},
                 kCyanNeon);
    }
    AddScenery(alley, "PinCave", cave, {.lit = false});
}

void AddHall(Object& alley) {
    constexpr float kSideWidth = kHallHalfWidth - lane::kOuterHalfWidth;
    constexpr float kSignTop = 8.2f;
    constexpr float kCarpetTile = 7;
    constexpr float kCarpetLength = lane::kStartZ - kWallZ;

    Shape carpet;
    Shape wings;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 size{kSideWidth, kCarpetLength};
        const float x = side * (lane::kOuterHalfWidth + kSideWidth / 2);
        // Dividing the size by the tile repeats the pattern every 7 units in both directions,
        // without stretching it.
        carpet.Add(shapes::Plane(size, size / kCarpetTile), {{x, 0, kWallZ + kCarpetLength / 2}});
        wings.Add(Panel(0, kSideWidth, 0, kSignTop, kWallZ), {{x, 0, 0}});
    }
    AddScenery(alley, "Carpet", carpet, {.texture = Sprite("bowling/carpet"), .lit = false});
    AddScenery(alley, "Wings", wings, {.texture = Sprite("bowling/wing"), .lit = false});
    AddScenery(alley, "Sign", Panel(0, 2 * lane::kOuterHalfWidth, kOpeningHeight, kSignTop, kWallZ),
               {.texture = Sprite("bowling/sign"), .lit = false});
    // Begins at 7.2, one unit below the sign's top, and stands 5 behind it, so the two overlap
    // where a gap could show.
    AddScenery(alley, "Sky", Panel(0, 2 * kHallHalfWidth, kSignTop - 1, kHallHeight, kWallZ - 5),
               {.texture = Sprite("bowling/sky"), .lit = false});
}

void AddLight(Object& alley) {
    // Placed just beyond the head pin, over the deck, whose mesh is the one here that receives
    // shadows.
    const Ref<Object> object = alley.AddChild("Light", {0, 0, lane::kHeadPinZ - 2.5f});
    object->SetLocalEuler({52, 195, 0});
    const auto light = object->Add<engine::Sunlight>();
    light->color = {0.62f, 0.59f, 0.54f};
    light->skyLight = {0.52f, 0.50f, 0.60f};
    light->groundLight = {0.46f, 0.34f, 0.36f};
    light->shadowRadius = 7;
}

}  // namespace

Ref<Object> AddAlley() {
    const Ref<Object> alley = Object::Create("Alley");
    // Children are given in local positions, so moving the root moves colliders and picture
    // together.
    alley->SetPosition({0, lane::kSurfaceY, 0});
    AddColliders(*alley);
    AddLane(*alley);
    AddPinCave(*alley);
    AddHall(*alley);
    AddLight(*alley);
    return alley;
}

}  // namespace bowling
