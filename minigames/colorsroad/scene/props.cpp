/*
 * Makes the templates for what stands on the road, and the looks of the player's ball. The
 * constructor builds meshes and looks once for each colour; Row, SwingingBall and Gate then wrap
 * them in templates that hold their own copies. Such a template adds the slots and components,
 * while the balls and the gate's look are put in later by the obstacle classes. Everything is laid
 * out around the middle of a ball, since that is where the path runs, so the road lies kBallRadius
 * below.
 */
#include "minigames/colorsroad/scene/props.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail.h"
#include "minigames/colorsroad/road/obstacles.h"
#include "minigames/colorsroad/road/path_follower_node.h"

namespace ColorsRoad {

namespace {

using engine::Color;
using engine::Mesh;
using engine::MeshRenderer;
using engine::Object;
using engine::Ref;
using engine::Shape;
using engine::Sprite;
using engine::Template;
using engine::Vec2;
using engine::Vec3;
namespace shapes = engine::shapes;

// The feet are 0.52 wide, so their inner sides stand 0.04 outside the road's edge.
constexpr float kArchRadius = kRoadHalfWidth + 0.3f;
// Counts single crossings: one takes about 1.7 seconds, and there and back about 3.3.
constexpr float kSwingsPerSecond = 0.6f;
/// Just too small for the player to touch two balls of a row at once.
constexpr float kRowBallTouchRadius = kLaneSpacing / 2 - kSensorRadius - 0.01f;
/// A ball by itself is touched when it looks it.
constexpr float kLoneBallTouchRadius = 2 * kBallRadius - kSensorRadius - 0.05f;

/// Each colour has a pattern of its own, for players who cannot tell the colours apart.
engine::Material BallMaterial(size_t colorIndex) {
    // One skin for each entry of kBallColors, in the same order; `at` stops an index that has
    // none.
    constexpr std::array kSkins{"colorsroad/skin_band", "colorsroad/skin_spots", "colorsroad/skin_waves"};
    return {.texture = Sprite(kSkins.at(colorIndex)),
            .gloss = 0.85f,
            .glow = kBallColors[colorIndex].Darker(0.85f)};
}

Template BallTemplate(Mesh mesh, engine::Material material, float touchRadius) {
    return {"Ball", [=](Ref<Object> ball) {
                ball->Add<engine::SphereCollider>(touchRadius)->isTrigger = true;
                // The scale is on this child, so that it affects neither the collider's radius nor
                // the shadow.
                const Ref<Object> skin = ball->AddChild("Skin");
                skin->SetLocalScale(2 * kBallRadius);
                skin->SetLocalEuler({25, 0, 20});
                skin->Add<MeshRenderer>(mesh, material);
                AddShadow(ball);
            }};
}

// Unlike a ball on the road, it is not scaled to the diameter here, as the player's mesh object
// above it already has that scale.
Template PlayerLook(Mesh mesh, engine::Material material, Color color) {
    return {"Look", [=](Ref<Object> look) {
                const Ref<Object> skin = look->AddChild("Skin");
                skin->SetLocalEuler({0, 0, 55});
                skin->Add<MeshRenderer>(mesh, material);
                // Animates the skin by its name, so the trail beside it does not swell along.
                look->Add<engine::Animator>()
                    ->AddState("Idle", engine::Clip(1).Looping())
                    .AddState("ColorAnim",
                              engine::Clip().ScaleEvenly("Skin", {{0, 0.6f}, {0.14f, 1.4f}, {0.35f, 1}}),
                              "Idle");

                const auto trail = look->Add<engine::Trail>();
                trail->seconds = 0.4f;
                trail->headWidth = 1.7f * kBallRadius;
                trail->color = color.WithAlpha(0.8f);
            }};
}

/// An arch on two feet, behind chevrons on the road. Its origin is on the road.
Shape GateShape(Color color) {
    constexpr int kArchSteps = 18;
    constexpr float kPostHeight = 0.5f;
    Shape gate;
    for (int step = 0; step < kArchSteps; ++step) {
        constexpr float kStepDegrees = 180.0f / kArchSteps;
        // Eighteen stones of 10 degrees each make up the half circle.
        const Shape stone = shapes::Wedge(kArchRadius - 0.16f, kArchRadius + 0.16f, 0.3f, kStepDegrees, 1);
        const Shape turned =
            Shape().Add(stone, {.euler = {0, kStepDegrees * static_cast<float>(step) - 90, 0}});
        // Counts from the nearer foot, which makes the pattern the same on both sides: stones 2,
        // 6, 11 and 15 are white.
        const bool isWhite = std::min(step, kArchSteps - 1 - step) % 4 == 2;
        // The stones are laid out flat, so the arch is tipped up here and raised onto its feet.
        gate.Add(turned, {{0, kPostHeight, 0}, {-90, 0, 0}}, isWhite ? engine::kWhite : color);
    }
    for (const float x : {-kArchRadius, kArchRadius}) {
        // The box is 1 high around a middle at 0.05. It reaches up to 0.55, a little into the
        // arch, and its lower part is sunk into the road.
        gate.Add(shapes::RoundedBox({0.52f, 2 * kPostHeight, 0.52f}, 0.1f, 2), {{x, 0.05f, 0}});
    }

    constexpr float kWing = kRoadHalfWidth - 0.1f;
    const Shape chevron = shapes::Extrude(
        {{-kWing, 0}, {0, 0.5f}, {kWing, 0}, {kWing, 0.36f}, {0, 0.86f}, {-kWing, 0.36f}}, 0.06f);
    // Laid flat with the tips pointing along the road. They are 0.6 apart and 0.36 deep, which
    // leaves gaps of 0.24.
    for (const float z : {-1.1f, -0.5f, 0.1f}) gate.Add(chevron, {{0, 0.03f, z}, {90, 0, 0}}, color);
    return gate;
}

Template GateLook(Color color) {
    // The mesh is built when the template is made, not when it is used, so all gates of a colour
    // share it.
    return {"GateLook", [color, mesh = Mesh(GateShape(color))](Ref<Object> look) {
                // Down from the path to the road, where the shape has its origin.
                look->SetLocalPosition({0, -kBallRadius, 0});
                look->Add<MeshRenderer>(mesh, engine::Material{.gloss = 0.5f, .glow = color.Darker(0.75f)});
                const auto veil = look->Add<engine::SpriteRenderer>(Sprite("colorsroad/veil"));
                veil->size = {2 * kArchRadius, 1.25f * kArchRadius};
                // The pivot is at the middle of the lower edge, so the veil rises from the road.
                veil->pivot = {0.5f, 0};
                veil->color = color;
            }};
}

}  // namespace

// Turns the path's roll of -90 degrees back by 90, so that within the child x runs across the road
// and y points up. It is meant for a parent that lies in the path's frame.
Ref<Object> AddUpright(Ref<Object> parent, std::string name) {
    const Ref<Object> child = parent->AddChild(std::move(name));
    child->SetLocalEuler({0, 0, -RoadSpline::kRollDegrees});
    return child;
}

// Expects a parent at the middle of a ball and with y up. The shadow then lies 0.04 above the
// road, clear of its surface, and is one and a half times as wide as the ball.
Ref<Object> AddShadow(Ref<Object> parent) {
    const Ref<Object> shadow = parent->AddChild("Shadow", {0, 0.04f - kBallRadius, 0});
    shadow->SetLocalEuler({90, 0, 0});
    shadow->Add<engine::SpriteRenderer>(Sprite("colorsroad/shadow"), -1)->size = Vec2{3 * kBallRadius};
    return shadow;
}

Props::Props() {
    const Mesh roadBall = shapes::Sphere(0.5f, 18);
    const Mesh playerBall = shapes::Sphere(0.5f, 28);
    // A colour's index is its place in each of the four lists, so they must be filled in step.
    for (size_t index = 0; index < kBallColors.size(); ++index) {
        rowBalls_.push_back(BallTemplate(roadBall, BallMaterial(index), kRowBallTouchRadius));
        loneBalls_.push_back(BallTemplate(roadBall, BallMaterial(index), kLoneBallTouchRadius));
        playerLooks_.push_back(PlayerLook(playerBall, BallMaterial(index), kBallColors[index]));
        gateLooks_.push_back(GateLook(kBallColors[index]));
    }
}

// Leaves the slots empty for BallsObstacleManager to fill. There must be no more of them than the
// three colours it deals out.
Template Props::Row() const {
    return {"Row", [balls = rowBalls_](Ref<Object> object) {
                const auto row = object->Add<BallsObstacleManager>();
                row->balls = balls;
                row->ballsParent = AddUpright(object, "Slots");
                for (const float x : {-kLaneSpacing, 0.0f, kLaneSpacing})
                    row->ballsParent->AddChild("Slot", {x, 0, 0});
            }};
}

Template Props::SwingingBall(int colorIndex) const {
    return {"SwingingBall", [balls = loneBalls_, colorIndex](Ref<Object> object) {
                const auto single = object->Add<MovableBallObstacle>();
                single->balls = balls;
                single->colorIndex = colorIndex;
                // Starts at the left, where the last point also lies, so the first crossing is as
                // long as the later ones.
                single->parent = AddUpright(object, "Track")->AddChild("Slot", {-kLaneSpacing, 0, 0});
                // Moves the slot and not the ball in it. The points are in the space of the track,
                // which moves with its segment.
                const auto swing = single->parent->Add<PathFollowerNode>();
                swing->PathNode = {{kLaneSpacing, 0, 0}, {-kLaneSpacing, 0, 0}};
                swing->MoveSpeed = kSwingsPerSecond;
            }};
}

// Makes the gate without a look; JumpsPlacer::Init chooses it by colorIndex when the gate is
// placed.
Template Props::Gate(int colorIndex) const {
    return {
        "GateHolder", [looks = gateLooks_, colorIndex](Ref<Object> object) {
            const Ref<Object> gate = AddUpright(object, "Gate");
            const auto holder = object->Add<JumpsPlacer>();
            holder->colorIndex = colorIndex;
            holder->gate = gate->Add<JumpManager>();
            holder->gate->colors = looks;
            // A separate object, because JumpManager::ChangeColor destroys all its children, and
            // the threshold must outlive that.
            holder->gate->meshParent = gate->AddChild("Looks");
            // Tall enough that the hop never leaves and enters it again.
            gate->AddChild("Threshold")->Add<engine::BoxCollider>(Vec3{2 * kArchRadius, 6, 0.2f})->isTrigger =
                true;
        }};
}

}  // namespace ColorsRoad
