/*
 * Assembles the goal under one object whose origin is the middle of the goal line on the ground,
 * with z running into the net. The frame and the net get colliders, and the scoring areas, their
 * labels and highlights and the hit marker are handed to GoalDetermine. Celebration receives the
 * net, the crowd and two confetti cannons. The caller gets back the goal check and the net's
 * renderer.
 */
#include "engine/physics/colliders_3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "framework/look/theme.h"
#include "minigames/soccer/goal/celebration.h"
#include "minigames/soccer/goal/pole.h"
#include "minigames/soccer/scenes/pitch_scene.h"

namespace SoccerStrike {
namespace {

using engine::Color;
using engine::Shape;
using engine::Sprite;
namespace shapes = engine::shapes;

constexpr float kPostRadius = 0.07f;
constexpr float kNetMesh = 0.2f;
constexpr float kNetThickness = 0.1f;
// Where the bonus areas begin, and the gap that keeps them apart.
constexpr float kSideAreaX = 2.45f;
constexpr float kTopAreaY = 1.55f;
constexpr float kAreaGap = 0.0001f;

// The mesh and the collider share radius and length, so the ball bounces off what is seen. The
// area tells the Pole component which part of the frame it is.
Ref<Object> AddPole(Ref<Object> goal, std::string name, Area area, Vec3 position, float length) {
    const Ref<Object> pole = goal->AddChild(std::move(name), position);
    pole->SetTag(tags::kPost);
    pole->Add<engine::MeshRenderer>(shapes::Capsule(kPostRadius, length, 8),
                                    engine::Material{.gloss = 0.6f, .glow = Color::Hex(0x282828)});
    pole->Add<engine::CapsuleCollider>(kPostRadius, length)->bounce = 0.6f;
    pole->Add<Pole>(area);
    return pole;
}

void AddFrame(Ref<Object> goal, GoalDetermine& check) {
    // Puts each post's centre one radius outside the opening, so its inner side lies exactly on
    // the goal's edge. The bar is raised in the same way, and top is its upper side.
    const float x = kGoalHalfWidth + kPostRadius;
    const float top = kGoalHeight + 2 * kPostRadius;
    // The post is centred at half the goal's height but is four radii longer than that height. It
    // therefore reaches up to the bar's upper side and equally far into the ground.
    check._poleLeft = AddPole(goal, "PoleLeft", Area::Left, {-x, kGoalHeight / 2, 0}, top + 2 * kPostRadius);
    check._poleRight =
        AddPole(goal, "PoleRight", Area::Right, {x, kGoalHeight / 2, 0}, top + 2 * kPostRadius);
    // Runs to the outer sides of both posts, and is turned because a capsule stands upright by
    // default.
    AddPole(goal, "Bar", Area::Top, {0, top - kPostRadius, 0}, 2 * (x + kPostRadius))
        ->SetLocalEuler({0, 0, 90});

    // The supports behind the posts are one mesh without colliders. The net's barriers are what
    // holds the ball.
    Shape stays;
    for (const float side : {-x, x}) {
        stays.Add(shapes::Cylinder(0.025f, top, 6), {{side, top / 2, kGoalDepth}});
        for (const float y : {0.02f, top - kPostRadius}) {
            stays.Add(shapes::Cylinder(0.02f, kGoalDepth, 6), {{side, y, kGoalDepth / 2}, {90, 0, 0}});
        }
    }
    stays.Add(shapes::Cylinder(0.025f, 2 * x, 6), {{0, 0.02f, kGoalDepth}, {0, 0, 90}});
    goal->AddChild("Stays")->Add<engine::MeshRenderer>(stays,
                                                       engine::Material{.color = Color::Hex(0xB8C0D8)});
}

Ref<engine::MeshRenderer> AddNet(Ref<Object> goal) {
    const Vec3 size{2 * (kGoalHalfWidth + kPostRadius), kGoalHeight + kPostRadius, kGoalDepth};
    Shape net;
    // Each sheet lies in its own xz plane, with its y axis pointing out of the goal.
    const auto addSheet = [&](Vec2 sheet, Vec3 middle, Vec3 euler) {
        // Dividing by the mesh size keeps the net's pattern equally fine on each sheet: a side of
        // 3 gets 15 repeats.
        net.Add(shapes::Plane(sheet, sheet / kNetMesh), {middle, euler});
        const Ref<Object> barrier = goal->AddChild("NetBarrier", middle);
        barrier->SetLocalEuler(euler);
        barrier->SetTag(tags::kNet);
        // The sheet itself is flat, so the box around it adds 0.05 on either side for the ball to
        // hit.
        barrier->Add<engine::BoxCollider>(Vec3{sheet.x, kNetThickness, sheet.y})->friction = 0.9f;
    };
    // Back, roof, left and right, with the front left open. On the two sides the turn about z
    // stands the sheet's x axis upright, which is why the height comes first there.
    addSheet({size.x, size.y}, {0, size.y / 2, size.z}, {90, 0, 0});
    addSheet({size.x, size.z}, {0, size.y, size.z / 2}, {});
    addSheet({size.y, size.z}, {-size.x / 2, size.y / 2, size.z / 2}, {0, 0, 90});
    addSheet({size.y, size.z}, {size.x / 2, size.y / 2, size.z / 2}, {0, 0, -90});

    const Ref<Object> shade = AddShadow(goal, 1);
    // Lifted a little, so that it does not lie in the same plane as the ground.
    shade->SetLocalPosition({0, 0.01f, size.z / 2});
    shade->SetLocalScale({size.x * 1.4f, 1, size.z * 1.6f});
    const engine::Material mesh{
        .texture = Sprite("soccer/net"), .lit = false, .seeThrough = true, .twoSided = true};
    return goal->AddChild("Net")->Add<engine::MeshRenderer>(net, mesh);
}

/// Sets `bounds` to the part of the goal behind `mouth`, and returns its highlight.
Ref<engine::SpriteRenderer> AddArea(GoalDetermine& check, Bounds& bounds, Area area, engine::Rect mouth,
                                    Color color) {
    // Neighbouring areas share an edge, and pulling each one in keeps a point from belonging to
    // two. At x 2.45 the top area ends at 2.4499 and the right corner begins at 2.4501. The
    // highlight below keeps the full size.
    bounds = {{mouth.min + kAreaGap, 0}, {mouth.max - kAreaGap, kGoalDepth}};
    const Vec3 middle{mouth.Center(), -0.02f};

    // Hangs under BonusScores, so the values can be switched together, whereas the highlight
    // belongs to the goal itself.
    const auto value = check.BonusScores->AddChild("AreaValue", middle)->Add<engine::WorldText>();
    value->text = std::to_string(PointsFor(area));
    value->style = look::OutlinedStyle(54);
    value->sortOrder = 2;

    const auto highlight = check.GetObject()
                               .AddChild("AreaHighlight", middle)
                               ->Add<engine::SpriteRenderer>(Sprite("soccer/area"), 1);
    highlight->size = mouth.Size();
    highlight->color = color;
    return highlight;
}

void AddAreas(GoalDetermine& check) {
    // The five areas form an arch: two sides up to 1.55, two corners above them and the top
    // between the corners. The low middle of the goal belongs to none of them.
    constexpr float kIn = kSideAreaX, kOut = kGoalHalfWidth, kLow = kTopAreaY, kHigh = kGoalHeight;
    // Has to exist before the first AddArea, which attaches a label to it.
    check.BonusScores = check.GetObject().AddChild("BonusScores");
    check._effectTop = AddArea(check, check._areaTop, Area::Top, {{-kIn, kLow}, {kIn, kHigh}}, look::kAlert);
    check._effectLeft = AddArea(check, check._areaLeft, Area::Left, {{-kOut, 0}, {-kIn, kLow}}, look::kSky);
    check._effectRight = AddArea(check, check._areaRight, Area::Right, {{kIn, 0}, {kOut, kLow}}, look::kSky);
    check._effectCornerLeft =
        AddArea(check, check._areaCornerLeft, Area::CornerLeft, {{-kOut, kLow}, {-kIn, kHigh}}, look::kGold);
    check._effectCornerRight =
        AddArea(check, check._areaCornerRight, Area::CornerRight, {{kIn, kLow}, {kOut, kHigh}}, look::kGold);
}

// Both looks of the marker are stored with the check, while the template starts with the normal
// one.
void AddMarker(GoalDetermine& check) {
    check._centerNormal = Sprite("soccer/marker");
    check._centerCritical = Sprite("soccer/marker_bonus");
    check._goalSuccessTemplate =
        check.GetObject().AddChild("GoalMarker")->Add<engine::SpriteRenderer>(check._centerNormal, 3);
    check._goalSuccessTemplate->size = {2, 2};
}

// A side of -1 is the left and 1 the right. The negated side in the direction tilts the burst back
// towards the goal: the left cannon leans by 0.25 to the right.
Ref<Object> AddConfettiCannon(Ref<Object> goal, float side) {
    const Ref<Object> cannon = goal->AddChild("ConfettiCannon", {side * (kGoalHalfWidth + 0.4f), 0.2f, 0.5f});
    const engine::ParticleEffect confetti{.sprites = {Sprite("soccer/confetti")},
                                          .colors = {look::kGold, look::kSky, look::kAlert, engine::kWhite},
                                          .burst = 45,
                                          .direction = {-side * 0.25f, 1, 0},
                                          .spreadDegrees = 18,
                                          .lifeSeconds = {1, 1.45f},
                                          .speed = {6, 14},
                                          .size = {0.16f, 0.28f},
                                          .degreesPerSecond = {-500, 500},
                                          .gravity = {0, -5, 0},
                                          .drag = 2};
    // Keeps the confetti from bursting as soon as the goal appears.
    cannon->Add<engine::ParticleEmitter>(confetti)->playOnEnable = false;
    return cannon;
}

}  // namespace

GoalParts AddGoal(Ref<Object> crowd) {
    const Ref<Object> goal = Object::Create("Goal");
    const Ref<GoalDetermine> check = goal->Add<GoalDetermine>();
    check->_pointLeft = {-kGoalHalfWidth, 0, 0};
    check->_pointRight = {kGoalHalfWidth, 0, 0};
    check->_pointUp = {0, kGoalHeight, 0};
    check->_pointDown = {0, 0, 0};
    check->_pointBack = {0, 0, kGoalDepth};
    AddFrame(goal, *check);
    AddAreas(*check);
    AddMarker(*check);

    // Built before Celebration is filled in, which needs the net's object.
    const Ref<engine::MeshRenderer> net = AddNet(goal);
    const Ref<Celebration> celebration = goal->Add<Celebration>();
    celebration->net = net->GetObject();
    celebration->crowd = crowd;
    celebration->confettiCannons = {AddConfettiCannon(goal, -1), AddConfettiCannon(goal, 1)};
    return {check, net};
}

}  // namespace SoccerStrike
