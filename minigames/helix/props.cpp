/*
 * Builds the models, colliders and effects of the tower and its ball in code. PartShape gives both
 * the plain ring parts and the death part their outline, and PartCorners gives the collider to
 * match, so all three rest on the same radii, angle and thickness. RingTemplate puts up a whole
 * ring and leaves gaps and death parts to whoever uses it. DressBall fills in the controller's
 * fields from a Stage; the animator it adds finds its target by the child name "Squash".
 */
#include "minigames/helix/props.h"

#include "engine/animation/tween.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/particles.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail.h"
#include "framework/look/theme.h"
#include "minigames/helix/arrow_power_up.h"
#include "minigames/helix/ball_controller.h"
#include "minigames/helix/helix_level_behaviour.h"

namespace HelixJump {
namespace {

using engine::Color;
using engine::Ease;
using engine::Object;
using engine::ParticleEmitter;
using engine::Ref;
using engine::Shape;
using engine::Sprite;
using engine::Vec3;
namespace shapes = engine::shapes;

// 360 / 12 gives 30 degrees for each part.
constexpr float kPartDegrees = 360.0f / kPartsPerRing;
// Tile and base together: 0.03 + 0.14.
constexpr float kPartThickness = 0.17f;
constexpr Color kFlame = Color::Hex(0xFF8A2A);

/// A wedge that points along z, `degrees` wide, whose upper face is at `top`.
void AddWedge(Shape& shape, float inner, float outer, float degrees, float top, float height, Color color) {
    // The shift by half the height brings the upper face to `top`: the base, with top -0.03 and
    // height 0.14, is centred at -0.1 and reaches from -0.03 to -0.17. The turn by half the width
    // centres the wedge on z, so 30 degrees run from -15 to 15.
    shape.Add(shapes::Wedge(inner, outer, height, degrees, 3),
              {{0, top - height / 2, 0}, {0, -degrees / 2, 0}}, color);
}

/// A light tile set into a darker base, so that a ring reads as twelve pieces.
Shape PartShape() {
    constexpr float kTileHeight = 0.03f;
    Shape part;
    // The tile comes first, so that the depth test spares the base's upper face wherever the tile hides it.
    AddWedge(part, kPoleRadius, kRingRadius - 0.035f, kPartDegrees - 1.8f, 0, kTileHeight, engine::kWhite);
    AddWedge(part, kPoleRadius, kRingRadius, kPartDegrees, -kTileHeight, kPartThickness - kTileHeight,
             {0.66f, 0.7f, 0.8f});
    return part;
}

// The eight corners of one part: two sides, two radii, upper and lower face. A hull around them
// has a flat outer side, which at the middle of the part lies at 1.3 * cos(15°), about 1.256, a
// little inside the drawn curve.
std::vector<Vec3> PartCorners() {
    std::vector<Vec3> corners;
    for (const float degrees : {-kPartDegrees / 2, kPartDegrees / 2}) {
        for (const float radius : {kPoleRadius, kRingRadius}) {
            const Vec3 corner = engine::Euler({0, degrees, 0}) * Vec3{0, 0, radius};
            corners.push_back(corner);
            corners.push_back(corner - engine::kUp * kPartThickness);
        }
    }
    return corners;
}

// The splash a landing leaves behind. It holds its colour for two seconds and then fades within
// one. The colour is captured by value, so the template does not depend on the Stage it came from.
engine::Template PaintTemplate(Color color) {
    return {"Paint", [color](Ref<Object> paint) {
                const auto picture = paint->Add<engine::SpriteRenderer>(Sprite("helix/paint"));
                picture->size = engine::Vec2{0.42f};
                picture->color = color;
                engine::tween::Fade(picture, 0, 1).Delay(2);

                // Its parent lies flat, so up is along -z here.
                paint->Add<ParticleEmitter>(engine::ParticleEffect{.sprites = {Sprite("look/disc")},
                                                                   .colors = {color},
                                                                   .burst = 8,
                                                                   .direction = {0, 0, -1},
                                                                   .spreadDegrees = 60,
                                                                   .flat = false,
                                                                   .lifeSeconds = {0.25f, 0.4f},
                                                                   .speed = {0.8f, 1.8f},
                                                                   .size = {0.04f, 0.08f},
                                                                   .endScale = 0.3f});
            }};
}

Ref<engine::Animator> AddBallAnimator(Ref<Object> ball) {
    const Vec3 round{1};
    const auto animator = ball->Add<engine::Animator>();
    // The clips work on the child "Squash", so the ball's own object keeps its scale. Bounce
    // starts flat and wide, overshoots to tall and narrow at 0.12, is round again at 0.32 and then
    // falls back to Idle. Fade loops every 0.2 seconds to make the ball flicker.
    animator->AddState("Idle", engine::Clip(1).Looping())
        .AddState("Bounce",
                  engine::Clip().Scale("Squash", {{0, {1.35f, 0.6f, 1.35f}},
                                                  {0.12f, {0.85f, 1.25f, 0.85f}, Ease::OutQuad},
                                                  {0.32f, round}}),
                  "Idle")
        .AddState("Fade", engine::Clip(0.2f).Show("Squash", 0, 0.13f).Looping());
    return animator;
}

Ref<Object> AddHiddenEffect(Ref<Object> ball, const std::string& name, engine::ParticleEffect effect) {
    const Ref<Object> object = ball->AddChild(name);
    // Switched off before the emitter is added, so that no particle appears until the object is
    // activated.
    object->SetActive(false);
    object->Add<ParticleEmitter>(std::move(effect));
    return object;
}

}  // namespace

// Mesh and corners are worked out once, when the template is made, and serve every part of every
// ring built from it.
engine::Template RingTemplate() {
    return {"Ring", [mesh = engine::Mesh(PartShape()), corners = PartCorners()](Ref<Object> object) {
                const auto ring = object->Add<HelixLevelBehaviour>();
                // A thin slab under the whole ring, gaps included. With its centre at -0.205 it
                // reaches from -0.155 to -0.255, so a ball of radius 0.135 first touches it when
                // its middle is at -0.02.
                const auto sensor =
                    object->Add<engine::BoxCollider>(Vec3{2 * kRingRadius, 0.1f, 2 * kRingRadius});
                sensor->isTrigger = true;
                // Reached once the ball's middle is below the upper face, when nothing can catch it any more.
                sensor->center.y = -kBallRadius - 0.07f;
                // Index and angle go together: helixParts[3] stands at 90 degrees. All twelve
                // start out alike and solid.
                for (int i = 0; i < kPartsPerRing; ++i) {
                    const Ref<Object> part = ring->helixParts.emplace_back(object->AddChild("Part"));
                    part->SetLocalEuler({0, kPartDegrees * static_cast<float>(i), 0});
                    part->Add<engine::MeshRenderer>(mesh)->castsShadow = false;
                    // Without friction, a part turning beneath the ball does not drag it sideways.
                    part->Add<engine::HullCollider>(corners)->friction = 0;
                }
            }};
}

// Only a mesh: the collider of a part that wears it keeps its flat top. The cones are centred at
// half their height, 0.07, and so stand on the tile; the outer pair lies about 1.12 from the axis,
// well within the tile's edge at 1.265.
engine::Mesh DeathPartMesh() {
    // Spikes tell it from the others without its colour.
    Shape part = PartShape();
    for (const engine::Vec2& place : {engine::Vec2{0, 0.66f}, {0, 0.9f}, {-0.14f, 1.11f}, {0.14f, 1.11f}}) {
        part.Add(shapes::Cone(0.075f, 0.14f, 7), {{place.x, 0.07f, place.y}}, {0.55f, 0.4f, 0.5f});
    }
    return part;
}

engine::Template ArrowTemplate() {
    return {"Arrow", [](Ref<Object> arrow) {
                arrow->Add<ArrowPowerUp>();
                arrow->Add<engine::SphereCollider>(0.24f)->isTrigger = true;
                // The picture has an object of its own, so that its pulsing leaves the size of the
                // trigger alone.
                const Ref<Object> badge = arrow->AddChild("Badge");
                const auto picture = badge->Add<engine::SpriteRenderer>(Sprite("helix/arrow"));
                picture->size = engine::Vec2{0.6f};
                picture->facesCamera = true;
                engine::tween::Scale(badge, 1.18f, 0.35f).With(Ease::InOutSine).PingPong();
            }};
}

engine::Mesh PoleMesh(float length) {
    // Stripes along its length show the tower turning, however far it is stretched. Its ends are never in
    // view, so it is only the outside of a tube: faces within it would all be shaded and then hidden.
    constexpr int kStripes = 12;
    // Three steps for each stripe make 36 sides around the pole.
    constexpr int kStepsPerStripe = 3;
    constexpr int kSteps = kStripes * kStepsPerStripe;
    Shape pole;
    pole.slots.resize(1);
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        const Color color = Color::Hex(stripe % 2 == 0 ? 0xFFF8EC : 0xE9DCF6);
        // One column more than there are steps, to close the stripe: four columns, eight vertices.
        for (int step = 0; step <= kStepsPerStripe; ++step) {
            // Each stripe has its own vertices for its colour, at exactly the places of its neighbours'.
            const float share =
                (static_cast<float>(stripe * kStepsPerStripe + step) + kStepsPerStripe / 2.0f) / kSteps;
            // The half stripe added to the share turns the pattern by 15 degrees. Stripe 0 runs
            // from 1.5 / 36 to 4.5 / 36 of a turn, 15 to 45 degrees, so the colours change at the
            // same angles as the edges of the ring's parts.
            const Vec3 outward = engine::Euler({0, 360 * share, 0}) * engine::kForward;
            // Each column adds its upper vertex at `top` and its lower one at top + 1, so the
            // column before it is at top - 2 and top - 1.
            const auto top = static_cast<std::uint32_t>(pole.vertices.size());
            pole.vertices.push_back({outward * kPoleRadius, outward, {share, 0}, color});
            pole.vertices.push_back(
                {outward * kPoleRadius - engine::kUp * length, outward, {share, 1}, color});
            // A stripe's first column has none before it to join. For the very first, top - 2
            // would wrap around below zero.
            if (step == 0) continue;
            // Clockwise seen from outside, where the earlier column lies to the right.
            pole.slots[0].insert(pole.slots[0].end(), {top - 2, top + 1, top, top - 2, top - 1, top + 1});
        }
    }
    return pole;
}

// Meant to run once for a ball, since each call adds further children and components.
void DressBall(BallController& ball, const Stage& stage) {
    const Ref<Object> object = ball.GetObject();
    Shape shape;
    shape.Add(shapes::Sphere(kBallRadius), {}, stage.stageBallColor);
    // The band reaches 0.117 + 0.024 = 0.141 from the centre, just proud of the ball's 0.135, and
    // is tilted.
    shape.Add(shapes::Torus(kBallRadius - 0.018f, 0.024f, 20), {.euler = {50, 0, 20}});
    // Two objects, one in the other: the animator scales and hides the outer one, which leaves the
    // transform of the inner one free.
    ball.ballMesh = object->AddChild("Squash")->AddChild("BallMesh");
    ball.ballMesh->Add<engine::MeshRenderer>(std::move(shape), stage.ballMat)->receivesShadow = false;
    ball.ballFadedAnim = AddBallAnimator(object);
    ball.ballHitEffect = PaintTemplate(stage.stageBallColor);

    const auto trail = object->AddChild("Trail", {0, 0, kBallRadius})->Add<engine::Trail>();
    trail->seconds = 0.16f;
    trail->headWidth = 1.7f * kBallRadius;
    trail->color = stage.stageBallColor.WithAlpha(0.7f);

    // Loops for as long as its object is active, so whoever switches it on must also switch it
    // off.
    ball.hitManyPartsEffect = {AddHiddenEffect(object, "Streak",
                                               {.colors = {look::kGold, kFlame, look::kAlert},
                                                .perSecond = 140,
                                                .loop = true,
                                                .area = Vec3{kBallRadius},
                                                .lifeSeconds = {0.15f, 0.35f},
                                                .speed = {0.1f, 0.6f},
                                                .size = {0.3f, 0.5f},
                                                .endScale = 0.2f})};
    ball.wrongHitParticle = AddHiddenEffect(object, "WrongHit",
                                            {.sprites = {Sprite("look/sparkle")},
                                             .colors = {look::kAlert, engine::kWhite},
                                             .burst = 24,
                                             .perSecond = 8,
                                             .runSeconds = 2,
                                             .lifeSeconds = {0.3f, 0.6f},
                                             .speed = {0.6f, 2.4f},
                                             .size = {0.12f, 0.26f},
                                             .drag = 2});
}

}  // namespace HelixJump
