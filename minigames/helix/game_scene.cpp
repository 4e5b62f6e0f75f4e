/*
 * Builds the helix scene in code: the match, the ball, the tower, and a camera and light that
 * follow the ball down. BuildGameScene sets up the physics and then calls the helpers in an order
 * they depend on: the match comes before the sounds, which take over its music, and the ball
 * before UIManager and the camera, which need its object. One Stage is made and shared by the
 * ball, the tower and the light, so that their colours agree.
 */
#include "minigames/helix/game_scene.h"

#include "engine/core/time.h"
#include "engine/physics/colliders_3d.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sunlight.h"
#include "minigames/common/match_scene.h"
#include "minigames/helix/ball_controller.h"
#include "minigames/helix/camera_controller.h"
#include "minigames/helix/game_manager.h"
#include "minigames/helix/helix_controller.h"
#include "minigames/helix/helix_level_behaviour.h"
#include "minigames/helix/props.h"
#include "minigames/helix/sounds_manger.h"
#include "minigames/helix/ui_manager.h"

namespace HelixJump {
namespace {

using engine::Color;
using engine::Object;
using engine::Ref;
using engine::Sound;

constexpr float kMatchSeconds = 60;
constexpr float kStepSeconds = 0.01f;
// Without drag, a bounce at 3.1 would rise 3.1 * 3.1 / (2 * 7.5) = 0.64, against a ring spacing of
// 1.05.
constexpr float kGravity = 7.5f;
constexpr float kRingSpacing = 1.05f;
/// Takes the ball about half way up to where the ring above was.
constexpr float kBounceSpeed = 3.1f;
/// Far enough out for the ball to fit through a gap of one part.
constexpr float kBallDistance = 0.94f;
constexpr float kPoleTop = 6;

// The tutorial states numbers that the code sets elsewhere: `kRingsToSmash` is the three,
// `kRingsPassedByArrow` the five. They have to change together.
KUVSDK::GamePresentation Presentation() {
    return {
        .title = {"Helix Tower", "البرج الحلزوني"},
        .logo = "helix/logo",
        .accent = Color::Hex(0x3FE0D0),
        .tutorial = {{"helix/tutorial_turn",
                      {"Drag to turn the tower, and drop the ball through the gaps.",
                       "اسحب لتدوير البرج وأسقط الكرة عبر الفتحات."}},
                     {"helix/tutorial_drop",
                      {"Each ring in one drop is worth more. After three, the ball smashes whatever it hits.",
                       "كل حلقة في السقطة الواحدة تساوي أكثر. بعد ثلاث حلقات تحطم الكرة ما تصطدم به."}},
                     {"helix/tutorial_spikes",
                      {"Keep off the red spikes. A green arrow breaks five rings.",
                       "تجنّب الأشواك الحمراء. السهم الأخضر يحطم خمس حلقات."}}},
        .botData = {.TotalGameTime = kMatchSeconds, .MinBotScore = {150, 400}},
        // The strip stays over the bare pole above the ball's bounce; the box goes over the floors far below.
        .portraitNotices = {.pause = {engine::anchor::kBottom, {0, 150}}}};
}

// `levelCount` is how many rings stand at a time: ten are built at first, and each one passed is
// replaced at the bottom.
Stage TowerStage() {
    constexpr Color kPart = Color::Hex(0x3FE0D0);
    return {.stageBackgroundColor = Color::Hex(0xB067B4),
            .stageLevelPartColor = kPart,
            .stageBallColor = Color::Hex(0xFFB81F),
            .stagePartMat = {.color = kPart, .gloss = 0.45f},
            .deathPartMat = {.color = Color::Hex(0xFF3B54), .gloss = 0.5f, .glow = Color::Hex(0x30000A)},
            .ballMat = {.gloss = 0.9f, .glow = Color::Hex(0x302000)},
            .minParts = 8,
            .maxParts = 10,
            .minDeathParts = 1,
            .maxDeathParts = 2,
            .levelCount = 10};
}

// HelixController's OnCreate builds the first rings from the stage, the templates and the two
// child objects set here, so they have to be in place when it runs.
void AddTower(const Stage& stage) {
    const Ref<Object> object = Object::Create("Tower");
    const auto tower = object->Add<HelixController>();
    tower->stage = stage;
    tower->levelDistance = kRingSpacing;
    // At 60 frames a second a drag of 3 pixels turns the tower 3 / 60 * 20 = 1 degree.
    tower->rotationSpeed = 20;
    // One spacing up, so that the first ring comes to lie at 1.05 - 1.05 = 0.
    tower->topTransform = object->AddChild("Top", {0, kRingSpacing, 0});
    tower->cylinder = object->AddChild("Pole", {0, kPoleTop, 0});
    // The pole's scale grows by 0.1 for each ring. At 1.05 / 0.1 = 10.5 for a scale of 1, that
    // adds 1.05, just one ring spacing.
    const auto pole =
        tower->cylinder->Add<engine::MeshRenderer>(PoleMesh(kRingSpacing / tower->cylinderDeltaScale));
    pole->materials.front().glow = Color::Hex(0x22241C);
    pole->castsShadow = pole->receivesShadow = false;
    tower->ringTemplate = RingTemplate();
    tower->deathPartMesh = DeathPartMesh();
    tower->arrowTemplate = ArrowTemplate();
}

Ref<BallController> AddBall(const Stage& stage) {
    const Ref<Object> object = Object::Create("Ball");
    object->SetTag(kBallTag);
    object->SetPosition({0, 0.7f, -kBallDistance});
    object->Add<engine::SphereCollider>(kBallRadius)->friction = 0;

    const auto ball = object->Add<BallController>();
    ball->rb = object->Add<engine::Body>();
    ball->rb->useGravity = false;
    ball->rb->continuous = true;
    // Keeps a long drop slow enough to steer.
    ball->rb->drag = 0.9f;
    // The ball only moves up and down; it is the tower that turns beneath it.
    ball->rb->frozenPosition = {true, false, true};
    ball->rb->frozenRotation = glm::bvec3{true};
    // OnFixedStep multiplies by the step length again: 3.1 / 0.01 = 310, and 310 * 0.01 = 3.1.
    ball->impulseForce = kBounceSpeed / kStepSeconds;
    ball->time = 0.03f;
    ball->angle = 9;
    DressBall(*ball, stage);
    return ball;
}

void AddCameraAndLight(Ref<Object> ball, const Stage& stage) {
    const Ref<Object> rig = Object::Create("CameraRig");
    // Level with the ball, so the offset that CameraController keeps is 0.
    rig->SetPosition({0, ball->Position().y, 0});
    rig->Add<CameraController>()->target = ball;

    const Ref<Object> eye = rig->AddChild("Camera", {0, 2.1f, -5.6f});
    eye->SetLocalEuler({31, 0, 0});
    const auto camera = eye->Add<engine::Camera>();
    camera->fieldOfView = 52;
    camera->minAspect = 9.0f / 16;
    camera->farPlane = 40;
    camera->backdrop = engine::Sprite("helix/sky");

    // Almost overhead, so that the ball's shadow shows where it will land.
    const Ref<Object> sun = rig->AddChild("Sun", {0, -1, -kBallDistance});
    sun->SetLocalEuler({82, -20, 0});
    const auto light = sun->Add<engine::Sunlight>();
    light->color = {0.42f, 0.4f, 0.36f};
    light->skyLight = {0.66f, 0.66f, 0.72f};
    light->groundLight = {0.85f, 0.72f, 0.78f};
    // The sun hangs on the rig and follows the ball, so a small area is enough.
    light->shadowRadius = 2.5f;
    light->shadowStrength = 1;
    light->fogStart = 7;
    light->fogEnd = 15;
    light->fogColor = stage.stageBackgroundColor;
}

void AddSounds(Ref<Object> object, Ref<engine::Speaker> music) {
    const auto sounds = object->Add<SoundsManger>();
    sounds->bgAudio = music;
    sounds->actionAudio = object->Add<engine::Speaker>();
    sounds->clipMapping = {
        {Sound("helix/music"), ClipTypes::Bg},       {Sound("helix/bounce"), ClipTypes::RightHit},
        {Sound("helix/wrong"), ClipTypes::WrongHit}, {Sound("helix/streak"), ClipTypes::PassManyLayers},
        {Sound("helix/pass"), ClipTypes::Pass},      {Sound("helix/smash"), ClipTypes::Smash}};
}

}  // namespace

void BuildGameScene() {
    engine::Time::SetFixedStep(kStepSeconds);
    engine::Physics::SetGravity({0, -kGravity, 0});
    // Broken parts pass through whatever is on layer 0 and through each other.
    for (const int layer : {0, kDebrisLayer}) engine::Physics::SetLayersCollide(kDebrisLayer, layer, false);

    const Stage stage = TowerStage();
    const Ref<Object> object = Object::Create("GameManager");
    const auto game = object->Add<GameManager>();
    // The music is the sound manager's to start.
    game->match = minigames::AddTournament(Presentation(), {});
    game->gameTimeInSec = kMatchSeconds;
    game->ballController = AddBall(stage);
    object->Add<UIManager>()->ball = game->ballController->GetObject();
    // Leaves the match without a speaker for its music.
    AddSounds(object, std::exchange(game->match->music, {}));
    AddTower(stage);
    AddCameraAndLight(game->ballController->GetObject(), stage);
}

}  // namespace HelixJump
