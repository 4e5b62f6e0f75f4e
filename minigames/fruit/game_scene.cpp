/*
 * Assembles the playing scene in code: camera, spawner, catch zone, blade, closing menu and the
 * manager that ties them together. Each Add function builds one part and returns the reference
 * that BuildGameScene stores in the GameManager. The parts then find each other through those
 * references, through tags and through the names of fruit, so these must agree with what the
 * handlers look for. Blade and closing menu start out hidden, and GameManager switches them as
 * play starts and stops.
 */
#include "engine/core/time.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/camera.h"
#include "framework/look/look.h"
#include "minigames/common/match_scene.h"
#include "minigames/fruit/audio_manager.h"
#include "minigames/fruit/blade.h"
#include "minigames/fruit/bot_controller.h"
#include "minigames/fruit/game_manager.h"
#include "minigames/fruit/line_controller.h"
#include "minigames/fruit/props.h"
#include "minigames/fruit/scenes.h"
#include "minigames/fruit/spawn_manager.h"
#include "minigames/fruit/tags.h"

namespace FruitChopper {
namespace {

using engine::Object;
using engine::Ref;
using KUVSDK::Wording;

// Goes both to the match clock and to the bot's data, so that the two agree on the length.
constexpr int kMatchSeconds = 60;
constexpr float kViewHalfHeight = 6.4f;
/// Things start just out of sight, and end a little further down.
constexpr float kSpawnY = -8.3f;
// The view's lower edge is at -6.4, so things start 1.9 below it and are caught 4.1 below it.
constexpr float kCatchY = -10.5f;
constexpr int kLanesEachSide = 5;
constexpr float kLaneSpacing = 1.6f;
// Above the orders used by the props, which end at 7 with the text of a combo.
constexpr int kTrailOrder = 20;

KUVSDK::GamePresentation Presentation() {
    // The points in the tutorial texts and in the bot's data are written out, so a change to
    // kFruitPoints, kComboPoints or kBombPenalty has to be repeated here.
    return {.title = {"Fruit Chopper", "تقطيع الفواكه"},
            .logo = "fruit/logo",
            .accent = look::kGold,
            .tutorial = {{"fruit/tutorial_slice",
                          {"Swipe through fruit for 5 points. Each one that falls costs 5.",
                           "مرّر إصبعك على الفاكهة لتكسب 5 نقاط. كل فاكهة تسقط تكلفك 5."}},
                         {"fruit/tutorial_combo",
                          {"Slice two to four in one go for a combo bonus.",
                           "اقطع من اثنتين إلى أربع دفعة واحدة لتربح مكافأة."}},
                         {"fruit/tutorial_bomb",
                          {"Keep clear of bombs: each costs 10 points.",
                           "ابتعد عن القنابل: كل قنبلة تكلفك 10 نقاط."}}},
            .botData = {.Scores = {5, 10},
                        .PenaltyScore = {-5, -10},
                        .TotalGameTime = kMatchSeconds,
                        .MinBotScore = {250, 500},
                        .botIncreaseAmount = 5,
                        .botDecreaseAmount = -5,
                        .minTimeSyncScore = 1,
                        .maxTimeSyncScore = 2.5f},
            // Low down, where the fruit rushes past on its way up and down, and not up where it hangs at
            // the top of its flight and is cut.
            .landscapeNotices = {.offline = {engine::anchor::kBottom, {0, 90}},
                                 .pause = {engine::anchor::kBottom, {0, 260}}}};
}

Ref<minigames::CameraShake> AddCamera() {
    const Ref<Object> object = Object::Create("Camera");
    // Effects are placed as near as -6, so at -10 the camera still has them in front of it.
    object->SetPosition({0, 0, -10});
    const auto camera = object->Add<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = kViewHalfHeight;
    // At an aspect of 1.5 the view reaches 9.6 to each side, which keeps the outermost lanes, at
    // 8, in sight.
    camera->minAspect = 1.5f;
    camera->backdrop = engine::Sprite("fruit/wall");
    return object->Add<minigames::CameraShake>();
}

Ref<SpawnManager> AddSpawner() {
    const Ref<Object> object = Object::Create("Spawner");
    object->SetPosition({0, kSpawnY, 0});
    const auto spawner = object->Add<SpawnManager>();
    spawner->spawnRate = 0.62f;
    // A bomb carries no sensor for the catch zone, so it gets the height itself and is removed by
    // its own controller.
    spawner->bomb = BombTemplate(kCatchY);
    for (const FruitKind& kind : kFruitKinds) spawner->fruits.push_back(FruitTemplate(kind));
    // Runs from -5 to 5, which gives 11 lanes from -8 to 8. They are children of the spawner and
    // so share its height.
    for (int lane = -kLanesEachSide; lane <= kLanesEachSide; ++lane) {
        spawner->spawnPositions.push_back(
            object->AddChild("Lane", {static_cast<float>(lane) * kLaneSpacing, 0, 0}));
    }

    const Ref<Object> catchZone = Object::Create("CatchZone");
    catchZone->SetTag(kCatchZoneTag);
    catchZone->SetPosition({0, kCatchY, 0});
    // A 3D collider, to match the sphere of each fruit's MissSensor. It is far wider than the
    // lanes, so that fruit drifting sideways still meets it.
    catchZone->Add<engine::BoxCollider>(engine::Vec3{60, 2, 10})->isTrigger = true;
    return spawner;
}

Ref<engine::Trail> AddTrail(Ref<Object> blade, float width, engine::Color color, int sortOrder) {
    const auto trail = blade->Add<engine::Trail>();
    trail->seconds = 0.18f;
    trail->headWidth = width;
    trail->color = color;
    trail->sortOrder = sortOrder;
    return trail;
}

Ref<Object> AddBlade() {
    const Ref<Object> object = Object::Create("Blade");
    object->SetTag(kBladeTag);
    // GameStart switches the blade on, so nothing can be cut during the start count.
    object->SetActive(false);

    const auto blade = object->Add<Blade>();
    blade->rigidBody = object->Add<engine::Body2D>();
    // Kinematic, so that gravity and forces leave the blade where it is put.
    blade->rigidBody->isKinematic = true;
    blade->rigidBody->continuous = true;
    blade->rigidBody->interpolate = false;
    blade->edge = object->Add<engine::BoxCollider2D>(engine::Vec2{0.2f});
    blade->edge->isTrigger = true;
    // The narrow white trail lies one order above the wide blue one and forms its bright core.
    blade->trails = {AddTrail(object, 0.9f, look::kSky.WithAlpha(0.8f), kTrailOrder),
                     AddTrail(object, 0.4f, engine::kWhite, kTrailOrder + 1)};

    const auto hits = object->Add<LineController>();
    hits->blast = BlastTemplate();
    // HitFruit looks the juice up by the name of the fruit's root, which FruitTemplate also takes
    // from CopyName. With any other key the juice would silently stay away.
    for (const FruitKind& kind : kFruitKinds) hits->splashes[kind.CopyName()] = JuiceTemplate(kind);
    // Each size that ComboCounter can pay out needs an entry, because HitFruit reads the map with
    // at(), which throws on a missing key.
    for (int size = ComboCounter::kSmallestCombo; size <= ComboCounter::kLargestCombo; ++size) {
        hits->comboPopups[size] = ComboTemplate(size);
    }
    return object;
}

Ref<Object> AddGameOverMenu(const GameManager& game) {
    // One order below the HUD, so that the HUD stays on top of the dialog.
    const auto [menu, card] =
        look::Modal(engine::AddCanvas("Dialogs", minigames::kHudSortOrder - 1), "GameOverMenu", {820, 600});
    look::Title(card, Wording{"Time's up!", "انتهى الوقت!"}.Chosen());
    look::Column(card, {look::PrimaryButton("Button-Retry", Wording{"Retry", "أعد المحاولة"}.Chosen())
                            .OnClick(game, GameManager::RetryBtn),
                        look::QuietButton("Button-Menu", Wording{"Menu", "القائمة"}.Chosen())
                            .OnClick(game, GameManager::LoadMenuScene)})
        .At(0, -70);
    return menu.Hidden();
}

}  // namespace

void BuildGameScene() {
    // At least one step in every frame, so that the blade cuts exactly where the finger has been.
    engine::Time::SetFixedStep(1.0f / 61);

    const Ref<Object> object = Object::Create("GameManager");
    const auto game = object->Add<GameManager>();
    // The match comes first, because the audio manager below takes both the match and its music
    // from here.
    game->match = minigames::AddTournament(Presentation(), "fruit/music");
    const auto audio = object->Add<AudioManager>();
    audio->match = game->match;
    audio->audioSource = game->match->music;
    game->gameDurationInSec = kMatchSeconds;
    game->cameraShake = AddCamera();
    game->spawnManager = AddSpawner();
    game->botController = object->Add<BotController>();
    // GameStart and StopPlay use the blade, the spawner and the menu without a null check, so all
    // of them have to be set before the match starts.
    game->blade = AddBlade();
    game->GameOverMenu = AddGameOverMenu(*game);
}

}  // namespace FruitChopper
