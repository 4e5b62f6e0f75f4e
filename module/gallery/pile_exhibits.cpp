/*
 * Fills two worlds with thirty toys each, which drop into a heap and can be tossed with a tap.
 * Each builder adds its camera, the boards that catch the toys, a loop of sparkles and then the
 * toys, spaced in height so that they arrive one after another. One Toy component serves both
 * worlds: it looks up which kind of body its object has, so a toy needs a body of either kind
 * beside it.
 */
#include <array>

#include "engine/core/random.h"
#include "engine/input/pointer_handler.h"
#include "engine/physics/body.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sunlight.h"
#include "framework/look/sounds.h"
#include "framework/look/theme.h"
#include "module/gallery/exhibits.h"

namespace movra::gallery {
namespace {

using namespace engine;

constexpr std::array kToyColors{look::kGold, look::kGreen, look::kAlert, look::kSky, Color::Hex(0xC58BFF)};
constexpr int kToyCount = 30;

ParticleEffect Sparkles() {
    return {.sprites = {Sprite("look/sparkle")},
            .colors = {kToyColors.begin(), kToyColors.end()},
            .blend = Blend::Additive,
            .speed = {2, 6},
            .size = {0.25f, 0.6f},
            .drag = 0.9f,
            .endScale = 0.3f};
}

/// A body that jumps when it is tapped, and comes back when it has fallen off.
class Toy : public Component, public PointerHandler {
    static constexpr float kTossSpeed = 10;
    // Far below the lowest plank, at -7.3, and the tray's floor, at 0, so a toy still in the pile
    // is not fetched back.
    static constexpr float kLostBelow = -14;
    static constexpr float kReturnHeight = 12;

    void OnPointerDown(const PointerEvent&) override {
        SetMotion({Random().Range(-1.0f, 1.0f), kTossSpeed, 0});
        ParticleEffect burst = Sparkles();
        burst.burst = 24;
        PlayEffect(burst, GetObject().Position());
        look::PlaySound(Sound("look/pop"));
    }

    void OnFrame() override {
        if (GetObject().Position().y > kLostBelow) return;
        GetObject().SetPosition({Random().Range(-1.0f, 1.0f), kReturnHeight, 0});
        // Without this it would come back at the speed of its fall. A solid toy gets a new spin as
        // well.
        SetMotion({});
    }

    void SetMotion(Vec3 velocity) {
        // A flat toy ends here and keeps its spin; any other must have a Body, which the next
        // lines rely on.
        if (const Ref<Body2D> flat = GetObject().Get<Body2D>()) return flat->SetVelocity(velocity);
        const Ref<Body> body = GetObject().Get<Body>();
        body->SetVelocity(velocity);
        body->SetAngularVelocity(8.0f * Random().InsideUnitSphere());
    }
};

Ref<Camera> AddCamera(Ref<Object> world, Vec3 position) {
    const Ref<Camera> camera = world->AddChild("Camera", position)->Add<Camera>();
    camera->backdrop = Sprite("look/backdrop");
    camera->minAspect = 9.0f / 16;
    return camera;
}

void AddRisingSparkles(Ref<Object> world, Vec3 position, Vec3 area) {
    ParticleEffect effect = Sparkles();
    // With lives of 2 to 3.5 seconds, 12 a second keeps some 24 to 42 in the air.
    effect.perSecond = 12;
    effect.loop = true;
    effect.area = area;
    effect.spreadDegrees = 15;
    effect.speed = {0.4f, 1.2f};
    effect.lifeSeconds = {2, 3.5f};
    effect.drag = 0;
    world->AddChild("Sparkles", position)->Add<ParticleEmitter>(effect);
}

Shape Die(Color color) {
    constexpr float kPipGap = 0.25f;
    // How each face is turned from the top, with its pips on a grid of three by three.
    struct Face {
        Vec3 euler;
        std::vector<Vec2> pips;
    };
    // Opposite faces add up to seven: turns of 0 and 180 carry 1 and 6, 90 and -90 about x carry 2
    // and 5, and about z 3 and 4.
    const std::array faces{Face{{0, 0, 0}, {{0, 0}}},
                           Face{{90, 0, 0}, {{-1, -1}, {1, 1}}},
                           Face{{0, 0, 90}, {{-1, -1}, {0, 0}, {1, 1}}},
                           Face{{0, 0, -90}, {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}},
                           Face{{-90, 0, 0}, {{-1, -1}, {-1, 1}, {0, 0}, {1, -1}, {1, 1}}},
                           Face{{180, 0, 0}, {{-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}}}};
    Shape die;
    die.Add(shapes::RoundedBox(Vec3{1}, 0.14f), {}, color);
    for (const Face& face : faces) {
        for (const Vec2& pip : face.pips) {
            // Laid out on the top, half a side up, then turned with the face: for the six, turned
            // by 180, a height of 0.5 becomes -0.5.
            const Vec3 position = Euler(face.euler) * Vec3{pip.x * kPipGap, 0.5f, pip.y * kPipGap};
            die.Add(shapes::Cylinder(0.09f, 0.01f, 10), {position, face.euler});
        }
    }
    return die;
}

Shape Ball(Color color) {
    Shape ball;
    return ball.Add(shapes::Sphere(0.55f), {}, color).Add(shapes::Torus(0.49f, 0.08f));
}

Shape Pawn(Color color) {
    // Each point is a distance from the axis and a height. The outline starts and ends on the
    // axis, which closes the solid. The head's lowest point, 0.42 - 0.3 = 0.12, sinks into the
    // neck, which ends at 0.3.
    const std::vector<Vec2> profile{{0, -0.6f},      {0.45f, -0.6f}, {0.47f, -0.45f},
                                    {0.28f, -0.25f}, {0.16f, 0.2f},  {0, 0.3f}};
    Shape pawn;
    return pawn.Add(shapes::Lathe(profile, 18), {}, color)
        .Add(shapes::Sphere(0.3f, 14), {{0, 0.42f, 0}}, color);
}

void AddToy3D(Ref<Object> world, int index) {
    // At most 1.7 from the middle, well inside walls that stand 3.2 away. The heights run from 1.5
    // to 17.45, for index 29.
    const Vec2 spot = 1.7f * Random().InsideUnitCircle();
    const Ref<Object> toy =
        world->AddChild("Toy", {spot.x, 1.5f + 0.55f * static_cast<float>(index), spot.y});
    toy->SetLocalRotation(Random().Rotation());

    // Colours repeat every 5 toys and shapes every 3, so the 30 toys show each of the 15 pairs
    // twice.
    const Color color = kToyColors[index % kToyColors.size()];
    Shape shape;
    if (index % 3 == 0) {
        shape = Die(color);
        toy->Add<BoxCollider>();
    } else if (index % 3 == 1) {
        shape = Ball(color);
        // The radius is that of the sphere in Ball; change both together.
        toy->Add<SphereCollider>(0.55f)->bounce = 0.3f;
    } else {
        shape = Pawn(color);
        std::vector<Vec3> points;
        // Read before the shape is moved into its renderer below.
        for (const MeshVertex& vertex : shape.vertices) points.push_back(vertex.position);
        toy->Add<HullCollider>(std::move(points));
    }
    toy->Add<MeshRenderer>(std::move(shape), Material{.gloss = 0.75f});
    toy->Add<Body>()->angularDrag = 0.6f;
    toy->Add<Toy>();
}

void AddTray(Ref<Object> world) {
    constexpr float kSide = 6.4f;
    const auto addBoard = [world](Vec3 position, Vec3 size, Color color) {
        const Ref<Object> board = world->AddChild("Tray", position);
        board->Add<MeshRenderer>(shapes::RoundedBox(size, 0.2f), Material{.color = color, .gloss = 0.4f});
        board->Add<BoxCollider>(size);
    };
    // The floor's top is at -0.3 + 0.6 / 2 = 0, and the walls rise to 0.15 + 1.5 / 2 = 0.9.
    addBoard({0, -0.3f, 0}, {kSide, 0.6f, kSide}, Color::Hex(0xDAD4FF));
    for (const float side : {-1.0f, 1.0f}) {
        addBoard({side * kSide / 2, 0.15f, 0}, {0.5f, 1.5f, kSide + 0.5f}, look::kQuiet);
        addBoard({0, 0.15f, side * kSide / 2}, {kSide + 0.5f, 1.5f, 0.5f}, look::kQuiet);
    }
}

void AddPlank(Ref<Object> world, Vec2 position, float length, float degrees) {
    const Vec2 size{length, 0.44f};
    const Ref<Object> plank = world->AddChild("Plank", {position, 0});
    plank->SetLocalEuler({0, 0, degrees});
    plank->Add<BoxCollider2D>(size);
    // Two orders for each plank: sibling index 1 draws at 3 and 4, index 2 at 5 and 6, so the
    // layers of two planks do not mix.
    int sortOrder = 2 * plank->SiblingIndex();
    for (const auto& [picture, color] :
         {std::pair{"look/round", look::kQuiet}, std::pair{"look/sheen", kWhite}}) {
        const Ref<SpriteRenderer> layer = plank->Add<SpriteRenderer>(Sprite(picture));
        layer->sortOrder = ++sortOrder;
        // Makes the two borders together as high as the plank: a border of 44 pixels, say, and a
        // height of 0.44 give 200 pixels a unit, so each border is 0.22.
        layer->pixelsPerUnit = 2 * layer->sprite.Border().x / size.y;
        layer->size = size;
        layer->color = color;
    }
}

void AddToy2D(Ref<Object> world, int index) {
    constexpr std::array kPictures{"look/coin", "look/heart", "look/coin", "look/star", "look/face"};
    const float side = Random().Range(1.0f, 1.45f);
    const Ref<Object> toy =
        world->AddChild("Toy", {Random().Range(-3.5f, 3.5f), 4 + 0.9f * static_cast<float>(index), 0});
    toy->Add<SpriteRenderer>(Sprite(kPictures[index % kPictures.size()]))->size = Vec2{side};
    toy->Add<CircleCollider2D>(0.47f * side)->bounce = 0.3f;
    toy->Add<Body2D>()->angularDrag = 1;
    toy->Add<Toy>();
}

}  // namespace

void BuildPile3D(Ref<Object> world) {
    const Ref<Camera> camera = AddCamera(world, {3, 15, -13});
    camera->fieldOfView = 46;
    camera->GetObject().LookAt({0, 1, 0});

    const Ref<Object> sun = world->AddChild("Sun");
    sun->SetLocalEuler({55, 35, 0});
    sun->Add<Sunlight>()->shadowRadius = 7;

    AddTray(world);
    AddRisingSparkles(world, {0, 1, 0}, {8, 3, 8});
    for (int index = 0; index < kToyCount; ++index) AddToy3D(world, index);
}

void BuildPile2D(Ref<Object> world) {
    const Ref<Camera> camera = AddCamera(world, {0, 0, -10});
    camera->orthographic = true;
    camera->orthographicSize = 9.6f;

    AddPlank(world, {0, -7.3f}, 8.4f, 0);
    // These two lean outwards by 8 degrees as the sides of a bin; the two after them slope down
    // towards the middle and pour the toys in.
    AddPlank(world, {-4.4f, -4.7f}, 5.7f, 98);
    AddPlank(world, {4.4f, -4.7f}, 5.7f, 82);
    AddPlank(world, {-2.9f, 3}, 4, -24);
    AddPlank(world, {2.9f, 0.8f}, 4, 24);
    AddRisingSparkles(world, {0, -2, 0}, {9, 8, 0});
    for (int index = 0; index < kToyCount; ++index) AddToy2D(world, index);
}

}  // namespace movra::gallery
