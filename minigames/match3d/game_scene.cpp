/*
 * Builds the scene in code: a table seen straight down, its walls and shelf, the tray with its
 * sensor, the toy templates and the objects that run the match. BuildGameScene creates the table
 * first, because camera, furniture, slot, spawn point and holder are its children and are placed
 * relative to it. Toys exist here only as templates, which GameManager instantiates heap by heap.
 * A toy that is dragged onto the sensor is handled by matchcheck, which drives the tray's animator
 * and the stars built here.
 */
#include "minigames/match3d/game_scene.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/tween.h"
#include "engine/physics/colliders_3d.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sunlight.h"
#include "framework/look/theme.h"
#include "minigames/common/match_scene.h"
#include "minigames/match3d/boundry_cube_position.h"
#include "minigames/match3d/game_manager.h"
#include "minigames/match3d/item.h"
#include "minigames/match3d/item_shadow.h"
#include "minigames/match3d/match_check.h"
#include "minigames/match3d/sound_manager.h"
#include "minigames/match3d/start_session.h"
#include "minigames/match3d/toys/toys.h"

namespace Match3D {
namespace {

using engine::Color;
using engine::Object;
using engine::Ref;
using engine::Sprite;
using engine::Vec2;
using engine::Vec3;

// The session gets 60 seconds and GameManager adds the first segment's 30 when play starts, hence
// the bot's total of 90.
constexpr int kBaseSeconds = 60;
constexpr float kFirstSegmentSeconds = 30;

/// The middle of the table's surface. All places below are relative to it, with z up the screen.
const Vec3 kTableMiddle{-0.2f, -1, 0};
constexpr float kViewHalfHeight = 3.4f;
/// The slot sits on a raised shelf, so that nothing rolls into it.
constexpr float kShelfEdge = -1.55f;
constexpr float kShelfHeight = 0.8f;
constexpr float kSlotZ = -2.42f;
constexpr float kPlaceSpacing = 1.06f;

/// Colliders that the camera does not see, so that a press goes through them.
constexpr int kUnseenLayer = 1;
enum SortOrder { kRailOrder, kShelfOrder, kSlotOrder, kPadOrder, kLidOrder, kShadowOrder, kStarOrder };

KUVSDK::GamePresentation Presentation() {
    // The 100 in the second tutorial text is written out in both languages and has to change along
    // with kPairPoints.
    return {.title = {"Toy Pairs", "أزواج الألعاب"},
            .logo = "match3d/logo",
            .accent = Color::Hex(0xFF8AC0),
            .tutorial = {{"match3d/tutorial_drag",
                          {"Every toy is in the heap twice. Drag one onto the tray.",
                           "كل لعبة موجودة مرتين في الكومة. اسحب واحدة إلى الصينية."}},
                         {"match3d/tutorial_pair",
                          {"Bring its twin for 100 points. Any other toy is thrown back.",
                           "أحضر توأمها لتكسب 100 نقطة. أي لعبة أخرى تُرمى إلى الطاولة."}},
                         {"match3d/tutorial_clock",
                          {"Clear the table for a new heap, and beat the clock.",
                           "أفرغ الطاولة لتحصل على كومة جديدة وسابق الوقت."}}},
            .asyncTimeBased = true,
            .botData = {.TotalGameTime = kBaseSeconds + kFirstSegmentSeconds, .MinBotScore = {1500, 3000}},
            // The table and the tray fill a 9:16 screen. The strip goes under the tray, over no more than its
            // rim; the box at the table's far edge, above the heap.
            .portraitNotices = {.offline = {engine::anchor::kBottom, {0, 68}},
                                .pause = {engine::anchor::kTop, {0, -275}}}};
}

// Lays a sprite flat: place.y becomes z, and the quarter turn about x faces it up to the camera.
Ref<Object> AddPicture(Ref<Object> parent, const std::string& name, const char* picture, Vec2 place,
                       Vec2 size, SortOrder order) {
    const Ref<Object> object = parent->AddChild(name, {place.x, 0, place.y});
    object->SetLocalEuler({90, 0, 0});
    object->Add<engine::SpriteRenderer>(Sprite(picture), order)->size = size;
    return object;
}

Ref<engine::BoxCollider> AddBlock(Ref<Object> parent, const std::string& name, Vec3 middle, Vec3 size) {
    const Ref<Object> object = parent->AddChild(name, middle);
    object->SetLayer(kUnseenLayer);
    return object->Add<engine::BoxCollider>(size);
}

/// Of a toy's vertices, those that reach farthest in an even spread of directions across its box. A heap
/// of such hulls settles at a fraction of the cost of whole meshes, and tumbles the same way.
std::vector<Vec3> HullPoints(const engine::Shape& shape) {
    constexpr int kDirections = 32;
    constexpr float kGoldenAngle = 2.3999632f;
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};
    for (const engine::MeshVertex& vertex : shape.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    const Vec3 middle = (low + high) / 2.0f;
    // The floor keeps a perfectly flat toy, with no extent along one axis, from causing a division
    // by zero below.
    const Vec3 stretch = glm::max((high - low) / 2.0f, Vec3{1e-4f});
    std::vector<Vec3> points;
    for (int i = 0; i < kDirections; ++i) {
        // Runs from 0.96875 down to -0.96875 in steps of 0.0625. It never reaches 1 or -1, so the
        // ring's radius stays above zero.
        const float height = 1 - (2 * i + 1.0f) / kDirections;
        const float ring = std::sqrt(1 - height * height);
        // Dividing by the half extents compares vertices as if the box were a cube. For a toy with
        // half extents 4 and 1, a plain direction would favour the far ends and leave the middle's
        // shape out.
        const Vec3 direction =
            Vec3{ring * std::cos(kGoldenAngle * i), height, ring * std::sin(kGoldenAngle * i)} / stretch;
        // Needs at least one vertex: std::ranges::max is undefined on an empty range.
        const Vec3 farthest = std::ranges::max(shape.vertices, {}, [&](const engine::MeshVertex& vertex) {
                                  return glm::dot(vertex.position - middle, direction);
                              }).position;
        if (std::ranges::find(points, farthest) == points.end()) points.push_back(farthest);
    }
    return points;
}

void BuildItem(Ref<Object> object, const Toy& toy, const std::vector<Vec3>& hull) {
    // At different heights and angles, a heap's items tumble over each other as they come down.
    object->SetLocalPosition({0, engine::Random().Range(-1.5f, 0.0f), 0});
    object->SetLocalRotation(engine::Random().Rotation());

    object->Add<engine::HullCollider>(hull);

    const auto piece = object->Add<item>();
    piece->RotationValues = toy.showAngles;
    piece->bounds.clampMarginMinX = piece->bounds.clampMarginMaxX = 60;
    piece->bounds.clampMarginMaxY = -250;
    piece->rb = object->Add<engine::Body>();
    piece->rb->drag = 0.5f;
    piece->rb->angularDrag = 4;

    const Ref<Object> model = object->AddChild("Model");
    model->Add<engine::MeshRenderer>(toy.mesh, engine::Material{.gloss = 0.6f})->castsShadow = false;
    // The pop-in scales the child and not the toy's object, because item sets that one's scale
    // while it is carried and let go, and the two would overwrite each other.
    model->SetLocalScale(0.1f);
    engine::tween::Scale(model, 1, 0.35f).With(engine::Ease::OutBack);

    const auto shadow =
        AddPicture(object, "Shadow", "match3d/shadow", {}, Vec2{0.95f}, kShadowOrder)->Add<ItemShadow>();
    shadow->tableHeight = kTableMiddle.y;
    // At 1 unit above the table the shadow is shifted by 0.08 along x and 0.14 down the screen; at
    // 4 units, through ItemShadow's square root, by twice that.
    shadow->slant = {0.08f, -0.14f};
}

// Each toy gives one template, shared by both level sets. matchcheck compares template pointers,
// so building a second template for a toy would yield look-alikes that do not match.
void AddLevels(GameManager& game) {
    std::vector<ItemTemplate> items;
    for (const Toy& toy : MakeToys()) {
        // The hull is worked out once per toy and kept in the closure, so dropping a heap does not
        // go through the meshes again.
        const auto build = [toy, hull = HullPoints(toy.mesh.GetShape())](Ref<Object> object) {
            BuildItem(object, toy, hull);
        };
        items.push_back(std::make_shared<engine::Template>(engine::Template{toy.name, build}));
    }
    // A range counts kinds and each is dropped twice, so {0, 8} puts 16 toys on the table and {14,
    // 28} puts 28, given a list that long. The later segments carry no seconds, since GameManager
    // adds time for them in async matches only.
    game.levels.LevelData = {
        {"Playroom",
         {{0, 8, kFirstSegmentSeconds}, {8, 18, 0}, {16, 28, 0}, {0, 14, 0}, {14, 28, 0}},
         items}};
    // The heaps grow and bring ever less time, so that even the quickest player runs out of it.
    game.endlesslevels.LevelData = {{"Endless playroom",
                                     {{0, 6, kFirstSegmentSeconds},
                                      {6, 14, 20},
                                      {14, 24, 20},
                                      {0, 12, 18},
                                      {14, 28, 15},
                                      {0, 14, 12},
                                      {7, 21, 8},
                                      {14, 28, 5},
                                      {0, 14, 3},
                                      {7, 21, 2},
                                      {14, 28, 1},
                                      {0, 14, 1}},
                                     items}};
}

void AddCameraAndLight(Ref<Object> table) {
    const Ref<Object> eye = table->AddChild("Camera", {0, 12, 0});
    eye->SetLocalEuler({90, 0, 0});
    const auto camera = eye->Add<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = kViewHalfHeight;
    camera->minAspect = 9.0f / 16;
    camera->farPlane = 20;
    camera->layers = ~engine::LayerBit(kUnseenLayer);
    camera->backdrop = Sprite("match3d/mat");

    const Ref<Object> sun = table->AddChild("Sun");
    sun->SetLocalEuler({62, 140, 0});
    const auto light = sun->Add<engine::Sunlight>();
    light->color = {0.62f, 0.59f, 0.52f};
    light->skyLight = {0.6f, 0.6f, 0.66f};
    light->groundLight = {0.62f, 0.56f, 0.64f};
    light->shadowStrength = 0;
}

/// `outward` is -1 for the left one and 1 for the right.
Ref<Object> AddWall(Ref<Object> table, float outward) {
    constexpr float kThickness = 2;
    constexpr float kRailWidth = 0.11f;
    // Only a first place: boundrycubeposition shifts the wall along x to the table's real edge on
    // start and when the screen is resized.
    const Ref<Object> wall = table->AddChild("Wall", {outward * kViewHalfHeight, 0, 0});
    // Puts the inner face 0.11 inside the wall's own x: for the right one the middle is at 0.89
    // and half the thickness is 1, so the face is at -0.11. Without friction, toys slide down it
    // rather than hang on it.
    AddBlock(wall, "Block", {outward * (kThickness / 2 - kRailWidth), 0.5f, 0}, {kThickness, 7, 14})
        ->friction = 0;
    AddPicture(wall, "Rail", "match3d/rail", {}, {4 * kRailWidth, 12}, kRailOrder);
    return wall;
}

void AddFurniture(Ref<Object> table) {
    // Thick, so that not even the hardest drop presses a toy through it.
    AddBlock(table, "Top", {0, -3, 0}, {20, 6, 20})->friction = 0.8f;
    // Its middle is set back by half its size, so the top lies at 0.8 - 3 + 3 = 0.8 and the front
    // face at -4.55 + 3 = -1.55, the shelf's edge.
    AddBlock(table, "Shelf", {0, kShelfHeight - 3, kShelfEdge - 3}, {20, 6, 6});
    AddPicture(table, "ShelfTop", "match3d/shelf", {0, kShelfEdge - 1.6f}, {7.2f, 3.6f}, kShelfOrder);

    const auto walls = table->Add<boundrycubeposition>();
    walls->leftcube = AddWall(table, -1);
    walls->rightcube = AddWall(table, 1);
}

// Shuts the slot with an unseen block, 3 high, that reaches from the shelf's edge 2 units back,
// and a lid for the eye. Both hang from one object, so that GameManager opens the slot with a
// single SetActive(false).
Ref<Object> AddHolder(Ref<Object> table) {
    const Ref<Object> holder = table->AddChild("Holder");
    AddBlock(holder, "Block", {0, 1.5f, kShelfEdge - 1}, {20, 3, 2});
    AddPicture(holder, "Lid", "match3d/lid", {0, kSlotZ}, {2.8f, 1.6f}, kLidOrder);
    return holder;
}

/// The pads slide together and sink while a pair is collected.
Ref<engine::Animator> AddTray(Ref<Object> slot) {
    const Ref<Object> tray = slot->AddChild("Tray");
    AddPicture(tray, "Dish", "match3d/tray", {}, {2.8f, 1.6f}, kSlotOrder);
    engine::Clip idle;
    engine::Clip collect;
    for (const auto& [name, side] : {std::pair{"PadA", -1.0f}, std::pair{"PadB", 1.0f}}) {
        const Vec3 home{side * kPlaceSpacing / 2, 0, 0};
        AddPicture(tray, name, "match3d/pad", {home.x, 0}, Vec2{1.02f}, kPadOrder);
        idle.Move(name, {{0, home}}).ScaleEvenly(name, {{0, 1}});
        // Each key is a time and a value: the pads meet in the middle by 0.2 seconds, and shrink
        // from full size at 0.15 to a twentieth at 0.3.
        collect.Move(name, {{0, home}, {0.2f, {}}}).ScaleEvenly(name, {{0, 1}, {0.15f, 1}, {0.3f, 0.05f}});
    }
    const auto animator = tray->Add<engine::Animator>();
    // matchcheck sets the flag when a pair is seated and works it out again after 0.4 seconds, by
    // which time the clip of 0.3 has played out.
    const auto isCollecting = [](const engine::Animator& tray) {
        return tray.Parameter(matchcheck::kCollectFlag) > 0;
    };
    animator->AddState("Idle", idle, {}, 0.12f)
        .AddState("Collect", collect)
        .AddTransition("Idle", "Collect", isCollecting)
        .AddTransition("Collect", "Idle", std::not_fn(isCollecting));
    return animator;
}

Ref<Object> AddStars(Ref<Object> slot) {
    const Ref<Object> stars = slot->AddChild("Stars", {0, 3, 0});
    stars->SetLocalEuler({90, 0, 0});
    const auto emit = [stars](engine::ParticleEffect effect) {
        effect.followObject = true;
        stars->Add<engine::ParticleEmitter>(std::move(effect))->sortOrder = kStarOrder;
    };
    emit({.sprites = {Sprite("look/star")},
          .burst = 12,
          .lifeSeconds = {0.6f, 0.95f},
          .speed = {2.5f, 6},
          .size = {0.25f, 0.5f},
          .degreesPerSecond = {-300, 300},
          .drag = 3,
          .endScale = 0.6f});
    emit({.sprites = {Sprite("look/sparkle")},
          .colors = {look::kGold, look::kSky, engine::kWhite},
          .blend = engine::Blend::Additive,
          .burst = 18,
          .lifeSeconds = {0.3f, 0.7f},
          .speed = {1, 7},
          .size = {0.2f, 0.45f},
          .drag = 3});
    // Stays off until matchcheck turns it on for 1 second, which outlasts the longest star's 0.95.
    stars->SetActive(false);
    return stars;
}

void AddSlot(Ref<Object> table) {
    const Ref<Object> slot = table->AddChild("Slot", {0, 0, kSlotZ});
    // Rises from the shelf's top at 0.8 to 1.8, so a toy seated at 1.28 is still within it.
    const auto sensor = AddBlock(slot, "Sensor", {0, kShelfHeight + 0.5f, -0.15f}, {2.2f, 1, 1.2f});
    sensor->isTrigger = true;

    constexpr float kSeatHeight = kShelfHeight + 0.48f;
    const auto check = sensor->GetObject().Add<matchcheck>();
    check->PointA = slot->AddChild("PointA", {-kPlaceSpacing / 2, kSeatHeight, 0});
    check->PointB = slot->AddChild("PointB", {kPlaceSpacing / 2, kSeatHeight, 0});
    check->Matchpoint = slot->AddChild("Matchpoint", {0, kSeatHeight, 0});
    check->matchanim = AddTray(slot);
    check->Staranim = AddStars(slot);
}

void AddSounds(Ref<Object> object, Ref<engine::Speaker> music) {
    const auto sounds = object->Add<SoundManager>();
    sounds->MusicSource = music;
    sounds->SoundSource = object->Add<engine::Speaker>();
    sounds->Music = engine::Sound("match3d/music");
    sounds->matchsound = engine::Sound("match3d/pair");
    sounds->wrongmatch = engine::Sound("match3d/wrong");
}

}  // namespace

void BuildGameScene() {
    // A heap of light toys on a flat table settles just as well on half the solver's work, and a
    // falling heap then costs far less.
    engine::Physics::SetSolverEffort(0.5f);
    const Ref<Object> table = Object::Create("Table");
    table->SetPosition(kTableMiddle);
    AddCameraAndLight(table);
    AddFurniture(table);
    AddSlot(table);

    const Ref<Object> object = Object::Create("GameManager");
    const auto game = object->Add<GameManager>();
    // GameManager scatters toys by up to 2 units towards negative z, so a heap starts between z
    // -0.5 and 1.5, clear of the shelf's edge at -1.55.
    game->Spawnpoint = table->AddChild("Spawnpoint", {0, 2, 1.5f});
    game->holdercube = AddHolder(table);
    AddLevels(*game);

    const auto session = object->Add<StartSession>();
    session->gameDurationInSec = kBaseSeconds;
    // The music is the sound manager's to start.
    session->match = minigames::AddTournament(Presentation(), {});
    session->match->clockRunsInAsyncBattle = true;
    // Taken out of the match, which keeps an empty reference, so this has to come after
    // AddTournament has returned it.
    AddSounds(object, std::exchange(session->match->music, {}));
}

}  // namespace Match3D
