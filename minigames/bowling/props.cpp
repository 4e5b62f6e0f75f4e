/*
 * Builds the things that move on the lane: the rack of pins, the ball on its pivot with its
 * shadow, and two star effects. Meshes are made in code from profiles and spheres, while the
 * colliders are simpler shapes. AddPin gives each pin the name, pose and body that PinBehaviour
 * relies on, and AddPins collects the pins in the rack in the order of their numbers. The ball
 * gets its body here but not its behaviour.
 */
#include "minigames/bowling/props.h"

#include "engine/physics/colliders_3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "framework/look/theme.h"
#include "minigames/bowling/ball.h"
#include "minigames/bowling/ball_shadow.h"
#include "minigames/bowling/lane.h"
#include "minigames/bowling/pins_weight.h"

namespace bowling {
namespace {

using engine::Color;
using engine::Object;
using engine::Ref;
using engine::Shape;
using engine::Vec2;
using engine::Vec3;
namespace shapes = engine::shapes;

// Rows of 1, 2, 3 and 4 make ten pins, numbered 0 to 9, which still fit the single digit that
// PinBehaviour reads.
constexpr int kPinRows = 4;
constexpr int kPinSegments = 14;
constexpr float kPinMass = 1.5f;
// Measured from the foot of a pin 2.65 long, so the weight sits below the middle.
constexpr float kPinBalanceHeight = 1.05f;
constexpr float kBallMass = 7;
/// Keeps the ball in the hand clear of the boards, which would otherwise nudge it.
constexpr float kBallClearance = 0.03f;

/// Lays what is turned around the y axis along a pin's z axis.
const engine::Placement kAlongPin{.euler = {90, 0, 0}};

engine::Mesh PinMesh() {
    // Each pair is a radius and a height. The profile starts and ends at radius 0, which closes
    // the foot and the top.
    const Shape body = shapes::Lathe({{0, 0},
                                      {0.2f, 0},
                                      {0.31f, 0.22f},
                                      {0.395f, 0.5f},
                                      {0.425f, 0.8f},
                                      {0.395f, 1.08f},
                                      {0.3f, 1.36f},
                                      {0.2f, 1.6f},
                                      {0.162f, 1.8f},
                                      {0.175f, 2},
                                      {0.215f, 2.22f},
                                      {0.225f, 2.38f},
                                      {0.19f, 2.53f},
                                      {0.11f, 2.62f},
                                      {0, 2.65f}},
                                     kPinSegments, 60);
    const Color stripe = Color::Hex(0xE8203C);
    // The stripes lie just outside the body, or the two surfaces would flicker through each other.
    // At height 1.6 the body's radius is 0.2 and the stripe's 0.21.
    return Shape()
        .Add(body, kAlongPin)
        .Add(shapes::Lathe({{0.21f, 1.6f}, {0.184f, 1.72f}}, kPinSegments), kAlongPin, stripe)
        .Add(shapes::Lathe({{0.171f, 1.81f}, {0.179f, 1.93f}}, kPinSegments), kAlongPin, stripe);
}

/// The foot, the belly and the head.
std::vector<Vec3> PinHull() {
    // Four rings of eight make 32 points. They are laid along z directly, so they need no
    // kAlongPin. A hull has no hollows, so it is wider than the mesh at the neck: about 0.315
    // against 0.162 at height 1.8.
    constexpr int kSides = 8;
    std::vector<Vec3> points;
    for (const Vec2& ring : {Vec2{0.22f, 0}, Vec2{0.43f, 0.6f}, Vec2{0.43f, 1}, Vec2{0.2f, 2.6f}}) {
        for (int side = 0; side < kSides; ++side) {
            const float radians = 2 * engine::kPi * static_cast<float>(side) / kSides;
            points.emplace_back(ring.x * std::cos(radians), ring.x * std::sin(radians), ring.y);
        }
    }
    return points;
}

// Speed and size are upper bounds, and each star gets at least half of them: a speed of 3 gives
// 1.5 to 3.
engine::ParticleEffect Stars(int count, float speed, float size) {
    return {.sprites = {engine::Sprite("look/sparkle")},
            .colors = {look::kGold, engine::kWhite, look::kSky},
            .blend = engine::Blend::Additive,
            .burst = count,
            .runSeconds = 0.1f,
            .spreadDegrees = 85,
            .flat = false,
            .lifeSeconds = {0.3f, 0.55f},
            .speed = {speed / 2, speed},
            .size = {size / 2, size},
            .degreesPerSecond = {-200, 200},
            .drag = 2.5f,
            .endScale = 0.3f};
}

Ref<PinBehaviour> AddPin(Object& rack, int number, Vec3 spot, const engine::Mesh& mesh) {
    // PinBehaviour takes its number from the last character of this name.
    const Ref<Object> object = rack.AddChild("Pin" + std::to_string(number), spot);
    // Points the pin's own z axis up. PinBehaviour measures a fall from this pose and returns to
    // it in ResetPin.
    object->SetLocalEuler({-90, 0, 0});
    object->Add<engine::MeshRenderer>(mesh, engine::Material{.gloss = 0.9f, .glow = Color::Hex(0x26242C)})
        ->receivesShadow = false;
    const auto hull = object->Add<engine::HullCollider>(PinHull());
    hull->friction = 0.25f;
    hull->bounce = 0.5f;

    const auto pin = object->Add<PinBehaviour>();
    pin->body = object->Add<engine::Body>();
    pin->body->mass = kPinMass;
    pin->body->angularDrag = 0.6f;
    // Set along the pin's own z axis, which is upright while it stands.
    pin->body->centerOfMass = engine::kForward * kPinBalanceHeight;
    // Built anew for each burst that PinBehaviour sets off, so it has to remove itself when done.
    pin->hitEffect = {"PinSparks", [](Ref<Object> sparks) {
                          sparks->Add<engine::ParticleEmitter>(Stars(5, 3, 0.35f))->destroyObjectWhenDone =
                              true;
                      }};
    return pin;
}

/// Three holes, on the side that the player sees.
Shape FingerHoles() {
    constexpr float kDepth = 0.03f;
    Shape holes;
    // Two angles that spread the holes apart, then the radius of each.
    for (const Vec3& hole : {Vec3{22, 0, 0.125f}, Vec3{-20, -15, 0.1f}, Vec3{-20, 15, 0.1f}}) {
        // The outer turn tips the three as a group, and the inner one parts them.
        const engine::Quat facing = engine::Euler({-35, 0, 0}) * engine::Euler({hole.x, hole.y, 0});
        // The centre lies at 0.75 - 0.015 = 0.735, so a hole flattened to 0.03 rises 0.015 out of
        // the ball and is not buried in it.
        const Vec3 place = facing * engine::kForward * (lane::kBallRadius - kDepth / 2);
        holes.Add(shapes::Sphere(1, 14), {place, engine::EulerAngles(facing), {hole.z, hole.z, kDepth}});
    }
    return holes;
}

void AddShadowOf(Ref<Object> ball, Object& alley) {
    // A child of the alley and not of the ball, so that it does not roll along. The small height
    // keeps it from flickering against the boards.
    const Ref<Object> object = alley.AddChild("BallShadow", {0, 0.03f, 0});
    object->SetLocalEuler({90, 0, 0});
    const auto patch = object->Add<engine::SpriteRenderer>(engine::Sprite("bowling/shadow"));
    patch->size = Vec2{3 * lane::kBallRadius};
    const auto shadow = object->Add<BallShadow>();
    shadow->ball = ball;
    shadow->patch = patch;
}

Ref<Object> AddDormantEffect(Object& parent, std::string name, engine::ParticleEffect effect) {
    const Ref<Object> object = parent.AddChild(std::move(name));
    // Switched off before the emitter is added, so that nothing plays until the effect is first
    // activated.
    object->SetActive(false);
    object->Add<engine::ParticleEmitter>(std::move(effect));
    return object;
}

}  // namespace

Ref<PinsWeight> AddPins(Ref<Object> alley) {
    const Ref<Object> object = alley->AddChild("Pins", {0, 0, lane::kHeadPinZ});
    const auto rack = object->Add<PinsWeight>();
    const engine::Mesh mesh = PinMesh();
    for (int row = 0; row < kPinRows; ++row) {
        for (int place = 0; place <= row; ++place) {
            // Centres each row on the lane. The last row has x at 3.15, 1.05, -1.05 and -3.15, and
            // z at about -5.46 from the head pin.
            const Vec3 spot{static_cast<float>(row - 2 * place) * lane::kPinSpacing / 2, 0,
                            static_cast<float>(-row) * lane::kPinRowSpacing};
            // The count before the push is the pin's number, so pins[i] is pin i.
            rack->pins.push_back(AddPin(*object, static_cast<int>(rack->pins.size()), spot, mesh));
        }
    }
    return rack;
}

Ref<Object> AddBall(Ref<Object> alley) {
    // The arm's length cancels out when the ball hangs straight down: its centre is then at 0.78
    // and its lowest point 0.03 above the boards.
    const float pivotHeight = lane::kBallRadius + kBallClearance + ball::kArmLength;
    const Ref<Object> object =
        alley->AddChild("SwingPivot", {0, pivotHeight, 0})->AddChild("Ball", {0, -ball::kArmLength, 0});

    const auto renderer = object->Add<engine::MeshRenderer>(
        Shape()
            .Add(shapes::Sphere(lane::kBallRadius, 36), {.euler = {0, 0, 55}})
            .Add(FingerHoles(), {}, engine::kWhite, 1));
    // In the order of the mesh's material indices: the ball is 0 and the holes, added with 1, take
    // the dark unlit one.
    renderer->materials = {{.texture = engine::Sprite("bowling/marble"), .gloss = 1},
                           {.color = Color::Hex(0x0B0820), .lit = false}};
    // The patch from AddShadowOf stands in for a cast shadow.
    renderer->castsShadow = false;
    renderer->receivesShadow = false;
    AddShadowOf(object, *alley);

    object->Add<engine::SphereCollider>(lane::kBallRadius)->friction = 0.05f;
    const auto body = object->Add<engine::Body>();
    body->mass = kBallMass;
    // The pivot is a mere parent and no joint, so gravity would pull the ball off its arm.
    body->useGravity = false;
    // A fast ball could otherwise pass a pin between two physics steps.
    body->continuous = true;
    // The camera rides on the physics steps, and an interpolated ball would tremble before it.
    body->interpolate = false;
    // The way the ball faces adds to its curve, so it may only roll ahead: the curve is the player's alone.
    body->frozenRotation = {false, true, true};
    return object;
}

Ref<Object> AddSparkles(Ref<Object> parent) {
    // Small and slow, with speeds from 1 to 2.
    return AddDormantEffect(*parent, "Sparkles", Stars(18, 2, 0.13f));
}

Ref<Object> AddFlash(Ref<Object> parent) {
    // Larger and much faster, with speeds from 8 to 16.
    return AddDormantEffect(*parent, "Flash", Stars(26, 16, 1.1f));
}

}  // namespace bowling
