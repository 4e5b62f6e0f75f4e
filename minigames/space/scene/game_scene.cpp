/*
 * Assembles the match scene and wires its parts together. BuildGameScene settles the physics, adds
 * the sky and the tournament's match, and then puts the level, timer, score and session managers
 * on one object, giving each the same match. Pools and waves are attached to the level, and the
 * ship is created before the camera that serves it. Play does not begin here: the session
 * manager's start event leads to the level's StartGame.
 */
#include "minigames/space/scene/game_scene.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "framework/look/look.h"
#include "minigames/common/match_scene.h"
#include "minigames/space/scene/props.h"
#include "minigames/space/scene/ship_scene.h"
#include "minigames/space/scene/sky_scene.h"
#include "minigames/space/scene/waves_scene.h"
#include "minigames/space/session/bot_behavior.h"
#include "minigames/space/session/session_manager.h"

namespace SpaceShooter {

namespace {

using engine::Object;
using engine::ObjectPool;
using engine::Ref;

// Goes both to the level and to the bot's data, so that the player and the bot are given the same
// length.
constexpr float kMatchSeconds = 40;
/// Leaves the formation's top row clear of the players' strip.
constexpr float kViewHalfHeight = 5.4f;

// Texts come in pairs, English and then Arabic, and a change to one needs the other. The tutorial
// states rules of play in plain words, so a change to those rules has to be repeated here.
KUVSDK::GamePresentation Presentation() {
    return {.title = {"Space Shooter", "مقاتل الفضاء"},
            .logo = "space/logo",
            .accent = look::kSky,
            .tutorial = {{"space/tutorial_fly",
                          {"Drag to fly. Your ship fires by itself: line it up and clear each wave.",
                           "اسحب لتطير. سفينتك تطلق النار وحدها: صوّب واقضِ على كل موجة."}},
                         {"space/tutorial_power",
                          {"Catch gold for stronger cannons, and blue for a shield.",
                           "التقط الذهبي لمدافع أقوى، والأزرق لتحصل على درع."}},
                         {"space/tutorial_dodge",
                          {"Dodge shots and divers. A hit costs a cannon level, or 100 points.",
                           "تفادَ الطلقات والمهاجمين. كل إصابة تكلفك مستوى مدفع أو 100 نقطة."}}},
            .botData = {.TotalGameTime = kMatchSeconds, .MinBotScore = {1200, 2600}},
            // The strip below the ship, which keeps to its row, and over the lives; the box between the
            // enemies' formation and the ship.
            .portraitNotices = {.offline = {engine::anchor::kBottom, {0, 170}},
                                .pause = {engine::anchor::kCenter, {0, 0}}}};
}

// Stores the camera and its shake in the player, which must therefore exist first.
void AddCamera(PlayerController& player) {
    const Ref<Object> object = Object::Create("Camera");
    object->SetPosition({0, 0, -10});
    player.mainCam = object->Add<engine::Camera>();
    player.mainCam->orthographic = true;
    // Half the height: the view is 10.8 units high and, at an aspect of 9:16, 6.075 wide.
    player.mainCam->orthographicSize = kViewHalfHeight;
    player.mainCam->minAspect = 9.0f / 16;
    player.mainCam->backdrop = engine::Sprite("space/nebula");
    player.cameraShake = object->Add<minigames::CameraShake>();
    player.cameraShake->shakeDuration = 0.25f;
    player.cameraShake->shakeAmount = 0.1f;
}

Ref<engine::Label> AddHealthText(Ref<minigames::Match> match) {
    // One below the HUD's order, which puts this canvas beneath it.
    const auto safe = look::SafeArea(engine::AddCanvas("ShipHud", minigames::kHudSortOrder - 1));
    // Starts hidden, because whether the battle is asynchronous is asked only when the match
    // starts.
    const auto pill =
        look::Pill(safe, "", {170, 76}).Named("Health").Dock(look::anchor::kBottomLeft, {24, 24}).Hidden();
    pill->picture = engine::Sprite("space/ship");
    // An asynchronous battle shows its lives as hearts, which a hit takes while it leaves the health alone.
    match->Started.Listen(*pill, [pill, match] { pill->GetObject().SetActive(!match->IsAsync()); });
    return pill;
}

void AddPools(LevelManager& level) {
    const Ref<Object> pools = Object::Create("Pools");
    level.bulletPool = ObjectPool(EnemyBulletTemplate(), pools, 12);
    // Enemies hold plain pointers to this pool and the hit effects' pool, so both must stay where
    // they are for as long as enemies use them.
    level.explosionPool = ObjectPool(ExplosionTemplate(), pools, 6);
    level.hitEffectPool = ObjectPool(HitEffectTemplate(), pools, 8);
    // Scout, raider, cruiser is also the order of the traits table that EnemyTemplate indexes by
    // kind, so a pool's place in the list matches its kind.
    for (const EnemyKind kind : {kScout, kRaider, kCruiser})
        level.enemiesPool.emplace_back(EnemyTemplate(kind), pools, 8);
}

// A step of 1/61 of a second is slightly shorter than a frame at 60 a second, so at that rate each
// frame has time for at least one step.
void SetUpPhysics() {
    // A step in every frame, so that a shot lands where it is seen to.
    engine::Time::SetFixedStep(1.0f / 61);
    // The contacts that matter stay on: a player's bullet with an enemy, and the ship with enemies
    // and falling things. Enemy bullets and power-ups share the falling layer, so they pass
    // through enemies, the player's bullets and one another.
    const std::pair<Layer, Layer> strangers[] = {{kPlayerBulletLayer, kPlayerBulletLayer},
                                                 {kPlayerBulletLayer, kShipLayer},
                                                 {kPlayerBulletLayer, kFallingLayer},
                                                 {kEnemyLayer, kEnemyLayer},
                                                 {kEnemyLayer, kFallingLayer},
                                                 {kFallingLayer, kFallingLayer}};
    for (const auto& [one, other] : strangers) engine::Physics::SetLayersCollide(one, other, false);
}

}  // namespace

engine::Template BotTemplate() {
    return {"Bot", [](Ref<Object> object) {
                const auto bot = object->Add<BotBehavior>();
                bot->wavesCooldown = {2, 2.5f, 3};
                bot->powerUpRate = {8, 9, 10};
                bot->baseScores = {50, 70, 90};
                bot->scoreRate = {0.9f, 1.1f, 1.3f};
                bot->effectivness = {{1, 0.8f}, {10, 1.5f}};
                // A fresh copy does not run by itself; MakeBot calls Initialize on it before
                // handing it over.
                bot->SetEnabled(false);
            }};
}

void BuildGameScene() {
    // Comes first, so that the step and the layer rules hold before the scene's objects are made.
    SetUpPhysics();
    AddSky();
    const Ref<minigames::Match> match = minigames::AddTournament(Presentation(), "space/music");

    const Ref<Object> object = Object::Create("LevelManager");
    const auto level = object->Add<LevelManager>();
    level->match = match;
    level->gameLength = kMatchSeconds;
    level->scoreMultipliers = {1, 1.5f, 2};
    level->fireRate = {0.6f, 0.5f, 0.4f};
    level->noAgrro = {2, 3, 4};
    // MakeBot copies the bot from here while a level exists, and otherwise builds its own from
    // BotTemplate.
    level->bot = BotTemplate();
    level->powerUp = PowerUpTemplate();
    level->healthBar = HealthBarTemplate();
    level->healthTxt = AddHealthText(match);
    AddPools(*level);
    AddWaves(*level);

    // The ship has to exist before the camera is stored in it and the penalty object is hung on it
    // below.
    level->player = AddShip();
    level->player->match = match;
    AddCamera(*level->player);

    level->timer = object->Add<Timer>();
    level->timer->match = match;
    level->scoreManager = object->Add<ScoreManager>();
    level->scoreManager->match = match;
    // A child of the ship, 0.8 above it, so that it moves along with the ship.
    level->scoreManager->scoreTxtAnim = level->player->GetObject().AddChild("Penalty", {0, 0.8f, 0});

    const auto session = object->Add<SessionManager>();
    session->match = match;
    // The link between session and level: the event's message is passed on unchanged to StartGame.
    session->startGameEvents.Listen(*level,
                                    [level](const std::string& message) { level->StartGame(message); });
}

}  // namespace SpaceShooter
