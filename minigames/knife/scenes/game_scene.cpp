/*
 * Builds the knife match screen in code, for practice and for tournaments. Both builders make the
 * match first and hand it to AddGame, which creates the GamePlayManager and passes it by reference
 * to helpers that build objects and store them in its fields. Score and stage labels start empty,
 * and the stage panel, banners and result card start hidden, ready for the match components to
 * fill and show. The sound step takes the music out of the match, so the match must exist before
 * that step runs.
 */
#include "engine/core/time.h"
#include "minigames/common/match_hud.h"
#include "minigames/common/match_scene.h"
#include "minigames/common/resume_count.h"
#include "minigames/knife/audio/sound_controller.h"
#include "minigames/knife/game_manager.h"
#include "minigames/knife/match/bot_controller.h"
#include "minigames/knife/match/counter.h"
#include "minigames/knife/match/display_score.h"
#include "minigames/knife/match/knife_counter.h"
#include "minigames/knife/match/time_control.h"
#include "minigames/knife/scenes/logs.h"
#include "minigames/knife/scenes/props.h"
#include "minigames/knife/scenes/scenes.h"
#include "minigames/knife/scenes/widgets.h"

namespace KunaiThrow {
namespace {

using engine::Color;
using engine::Object;
using engine::Ref;
using engine::Sound;
using KUVSDK::Wording;
namespace anchor = look::anchor;

// Feeds both the bot's TotalGameTime and the player's timeRemaining, so the two sides are set up
// with the same 90 seconds.
constexpr float kMatchSeconds = 90;
constexpr float kLogY = 0.7f;
constexpr float kKnifeY = -3.05f;
// Goes to the match when it is created and is loaded again as the controller's backgroundSound, so
// both refer to one track.
constexpr const char* kMusic = "knife/music";

KUVSDK::GamePresentation Presentation() {
    // This vector is the function's own, so dropping its last page leaves the list that the lobby
    // gets untouched. The shop page must stay last in TutorialPages, and the list must not be
    // empty, since pop_back on an empty vector is undefined.
    std::vector<KUVSDK::TutorialPage> pages = TutorialPages();
    // A tournament has no way into the shop.
    pages.pop_back();
    return {.title = GameTitle(),
            .logo = "knife/logo",
            .accent = look::kSky,
            .tutorial = std::move(pages),
            .botData = {.Scores = {5, 10, 15},
                        .PenaltyScore = {-5, -10, -15},
                        .TotalGameTime = kMatchSeconds,
                        .MinBotScore = {800, 1800},
                        .botIncreaseAmount = 10,
                        .botDecreaseAmount = -15,
                        .minTimeSyncScore = 1,
                        .maxTimeSyncScore = 3},
            // The strip between the stage row and the knives in the log; the box under the knife waiting to
            // be thrown, between the knives left and the mushrooms.
            .portraitNotices = {.offline = {engine::anchor::kTop, {0, -370}},
                                .pause = {engine::anchor::kBottom, {0, 96}}}};
}

// The controller takes over the match's music speaker: std::exchange hands it across and leaves
// match.music empty, so there is one holder left to start it. Code that runs after this must not
// expect match.music to be set.
void AddSounds(minigames::Match& match) {
    const Ref<Object> object = Object::Create("SoundController");
    const auto sounds = object->Add<SoundController>();
    sounds->fruitSound = Sound("knife/bonus");
    sounds->logSound = Sound("knife/thud");
    sounds->wrongHitSound = Sound("look/error");
    sounds->smashSound = Sound("knife/smash");
    sounds->backgroundSound = Sound(kMusic);
    sounds->audioSource = object->Add<engine::Speaker>();
    sounds->audioSourceForSmashHit = object->Add<engine::Speaker>();
    // The music starts with the first stage, not with the count.
    sounds->audioSourceForBackground = std::exchange(match.music, {});
}

// Sets up what lives in the world rather than on a canvas. The spawn points are empty objects that
// mark positions, while logs, knives and apples are stored as templates, so nothing of them stands
// in the scene until the manager makes one.
void AddRange(GamePlayManager& game) {
    game.cameraShake = AddCamera()->Add<minigames::CameraShake>();
    game.cameraShake->shakeDuration = 0.18f;
    game.cameraShake->shakeAmount = 0.09f;
    game.circleSpawnPoint = Object::Create("CircleSpawnPoint");
    game.circleSpawnPoint->SetPosition({0, kLogY, 0});
    game.KnifeSpawnPoint = Object::Create("KnifeSpawnPoint");
    game.KnifeSpawnPoint->SetPosition({0, kKnifeY, 0});
    game.circleTemplates = OrdinaryLogs();
    game.BossTemplates = BossLogs();
    game.knifeTemplate = KnifeTemplate(kKnifePictures[0]);
    game.AppleTemplate = AppleTemplate();
    game.clashParticle = Sparks();
    game.burstParticle = Shockwave();

    const auto fireflies = Object::Create("Fireflies")->Add<engine::ParticleEmitter>();
    // Three a second, each living 3 to 5 seconds, settles at about 3 x 4 = 12 fireflies in view,
    // spread over an area of 7 by 11.
    fireflies->effect = {.colors = {Color::Hex(0xFFE98A), Color::Hex(0xA8FFD8)},
                         .perSecond = 3,
                         .loop = true,
                         .area = {7, 11, 0},
                         .lifeSeconds = {3, 5},
                         .speed = {0.05f, 0.25f},
                         .size = {0.06f, 0.16f}};
}

// Docked right under the match HUD by using the HUD's height as the offset, so a taller HUD pushes
// the panel down with it.
void AddStagePanel(GamePlayManager& game, Ref<Object> safe) {
    game.stagePanel = look::Area(safe, "StagePanel", {1000, 100})
                          .Dock(anchor::kTop, {0, minigames::MatchHud::kHeight})
                          .Hidden();
    game.lblStage =
        look::Number(game.stagePanel, "", 60).Named("Stage").Aligned(engine::Align::Left).Dock(anchor::kLeft);
    // The offset of 100 clears the 88 wide boss icon at the right edge. The name then lies over
    // the strip that the small stage icons use.
    game.lblBoss = look::Number(game.stagePanel, "", 46)
                       .Named("BossName")
                       .Sized(560, 70)
                       .Aligned(engine::Align::Right)
                       .Tinted(look::kGold)
                       .Dock(anchor::kRight, {100, 0});
    game.stageIconActiveColor = look::kGold;
    game.stageIconNormalColor = look::kText;
    // Counts down so that the icons enter stageIcons from left to right, in stage order, with the
    // boss icon last. The icon next to the boss gets 46 + 58 = 104, which leaves 16 beside the 88
    // wide boss icon, and the one before it gets 162, again 16 from its 42 wide neighbour.
    // Changing an icon size means changing these two numbers.
    for (int stagesLeft = GameManager::kStagesPerBoss - 1; stagesLeft > 0; --stagesLeft) {
        const float gap = 46 + 58 * static_cast<float>(stagesLeft);
        game.stageIcons.push_back(
            look::Picture(game.stagePanel, "knife/stage", {42, 42}).Dock(anchor::kRight, {gap, 0}));
    }
    game.stageIcons.push_back(
        look::Picture(game.stagePanel, "knife/stage_boss", {88, 88}).Dock(anchor::kRight));
}

// The icons are 78 high and overlap by 18, so each further one adds 60. The longest log in
// OrdinaryLogs takes 11 knives, which needs 11 x 60 + 18 = 678 of the 760 available; a log of 13
// would no longer fit.
void AddKnifeCounter(Ref<Object> safe) {
    const auto column =
        look::Column(safe, {}, -18).Named("KnifeCounter").Sized(110, 760).Dock(anchor::kBottomLeft, {36, 90});
    column->gravity = anchor::kBottom;
    const auto counter = column.Root()->Add<KnifeCounter>();
    counter->activateImage = engine::Sprite("knife/icon_ready");
    counter->deactivateImage = engine::Sprite("knife/icon_thrown");
    counter->knifeIcon = {"KnifeIcon", [](Ref<Object> icon) {
                              icon->Add<engine::Image>()->GetBox().SetSize({104, 78});
                          }};
}

// The banner is hidden before the pop-in is attached, so the animation belongs to the moment the
// manager shows it. The wording is chosen here, once, when the scene is built.
Ref<Object> AddBanner(Ref<Object> canvas, std::string name, const char* picture, const Wording& text,
                      Color color) {
    const Ref<Object> banner = look::Area(canvas, std::move(name), {1000, 900}).At(0, 100).Hidden();
    look::PopInWhenShown(banner);
    look::Sunburst(banner, 900, color).At(0, 60);
    look::Picture(banner, picture, {480, 480}).At(0, 80);
    look::Number(banner, text.Chosen(), 116).Sized(1040, 170).Tinted(color).At(0, -250);
    return banner;
}

void AddBanners(GamePlayManager& game, Ref<Object> canvas) {
    game.bossFightStart = AddBanner(canvas, "BossFightStart", "knife/boss_crest",
                                    {"BOSS FIGHT!", "معركة الزعيم!"}, look::kAlert);
    game.bossFightEnd =
        AddBanner(canvas, "BossFightEnd", "look/trophy", {"BOSS BEATEN!", "هزمت الزعيم!"}, look::kGold);
    game.bossFightStartSounds = {Sound("knife/boss")};
    game.bossFightEndSounds = {Sound("knife/boss_beaten")};
}

// Score, stage and buttons all hang under one hidden layer, so showing gameOverView brings up the
// whole result at once. The button row is also kept by itself in gameOverButtons, which lets the
// manager treat it apart from the score.
void AddGameOver(GamePlayManager& game, Ref<Object> canvas) {
    constexpr float kButtonSide = 150;
    game.gameOverView = look::Layer(canvas, "GameOver").Hidden();
    const auto card = look::Card(game.gameOverView, "Card", {780, 520}).At(0, 130);
    // The last bounce is seen first.
    look::PopInWhenShown(card, 0.6f);
    look::Title(card, Wording{"Game over", "انتهت اللعبة"}.Chosen());
    game.gameOverSocreLbl = look::Number(card, "", 150).Named("FinalScore").Tinted(look::kGold).At(0, -10);
    game.gameOverStageLbl = look::Heading(card, "").Named("FinalStage").At(0, -160);

    const auto buttons = look::Row(card).At(0, -390);
    game.gameOverButtons = buttons;
    Bind(look::IconButton(buttons, "Button-Home", "home", look::kQuiet, kButtonSide),
         GamePlayManager::BackToHome);
    look::IconButton(buttons, "Button-Again", "replay", look::kGreen, kButtonSide)
        .OnClick(game, GamePlayManager::RestartGame);
    Bind(look::IconButton(buttons, "Button-Shop", "store", look::kSky, kButtonSide),
         GamePlayManager::OpenShop);
    Bind(look::IconButton(buttons, "Button-Settings", "settings", look::kQuiet, kButtonSide),
         GamePlayManager::SettingClick);
}

// Makes a recipe, not a label: the function inside runs each time the template is used, long after
// this call has returned. That is why it captures size, colour and offset by value; references to
// the parameters would dangle.
engine::Template ScoreLabel(std::string name, float x, float textSize, Color color) {
    return {std::move(name), [=](Ref<Object> object) {
                const auto label = object->Add<engine::Label>("", look::OutlinedStyle(textSize));
                label->color = color;
                label->GetBox().SetSize({360, 160}).SetOffset({x, 0});
                object->Add<DisplayScore>();
            }};
}

void AddWrongHitCounter(Ref<Object> canvas) {
    const auto counter = canvas->Add<Counter>();
    // It takes the knife's place, and leaves the log in view for the next throw.
    counter->wrongHitPanel = look::Area(canvas, "WrongHit", {700, 420}).At(0, -560);
    look::PopInWhenShown(counter->wrongHitPanel);
    look::Pill(counter->wrongHitPanel, Wording{"Wrong hit!", "إصابة خاطئة!"}.Chosen(), {420, 96},
               look::kAlert)
        .TextSize(54)
        .At(0, 130);
    counter->timerDisplayText =
        look::Number(counter->wrongHitPanel, "", 190).Named("WrongHitCount").At(0, -50);
}

// The three score templates are placed relative to a zero-sized area, so their offsets count from
// a single point: points and penalties 340 to the right, bonuses 340 to the left.
void AddTimeControl(Ref<minigames::Match> match, Ref<Object> canvas) {
    const auto time = canvas->Add<TimeControl>();
    time->match = match;
    time->timeRemaining = kMatchSeconds;
    time->scoreContent = look::Area(canvas, "Scores", {0, 0}).At(0, -260);
    time->displayScore = ScoreLabel("Points", 340, 80, look::kText);
    time->bonusScore = ScoreLabel("Bonus", -340, 96, look::kGold);
    time->negativeScore = ScoreLabel("Penalty", 340, 120, look::kAlert);
    const minigames::ResumeCount count = minigames::AddResumeCount(canvas);
    time->startCounterPanel = count.panel;
    time->StartTimerDisplayText = count.number;
}

// The order matters in places: the sounds need the match's music, and the helpers need the manager
// created below. As for the step, a frame at 60 per second lasts about 16.7 ms and a step of 1/61
// about 16.4 ms, so a frame's time covers a whole step; at exactly 1/60, rounding could leave a
// frame without one.
void AddGame(Ref<minigames::Match> match) {
    // At least one step in every frame, so that a knife leaves in the frame of its tap.
    engine::Time::SetFixedStep(1.0f / 61);
    AddControls();
    AddSounds(*match);
    // Even where no button opens it, the shop decides which knife is thrown.
    AddPanels();

    const Ref<Object> object = Object::Create("GamePlayManager");
    object->Add<BotController>();
    GamePlayManager& game = *object->Add<GamePlayManager>();
    AddRange(game);

    const Ref<Object> canvas = engine::AddCanvas("Game", kSceneOrder);
    const Ref<Object> safe = look::SafeArea(canvas);
    AddStagePanel(game, safe);
    AddKnifeCounter(safe);
    AddBanners(game, canvas);
    AddWrongHitCounter(canvas);
    AddTimeControl(match, canvas);
    AddGameOver(game, canvas);
}

}  // namespace

// The base controller is asked for no music because the match brings its own track.
void BuildPracticeScene() {
    AddBaseController(Music::Type::None);
    AddGame(minigames::AddMatch(kMusic));
}

// The presentation, with the bot's figures and the shortened tutorial, goes in with the match;
// from there the scene is the same as in practice.
void BuildTournamentScene() {
    AddGame(minigames::AddTournament(Presentation(), kMusic));
}

}  // namespace KunaiThrow
