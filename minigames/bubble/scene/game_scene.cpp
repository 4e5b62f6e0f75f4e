#include "minigames/bubble/scene/game_scene.h"

#include "engine/physics/body_2d.h"
#include "engine/physics/colliders_2d.h"
#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "framework/look/theme.h"
#include "minigames/bubble/board/bubble_board.h"
#include "minigames/bubble/play/arrow_controller.h"
#include "minigames/bubble/play/gameplay_controller.h"
#include "minigames/bubble/play/moving_queue.h"
#include "minigames/bubble/play/sort_order.h"
#include "minigames/bubble/scene/disable_animator.h"
#include "minigames/bubble/scene/multi_resolution.h"
#include "minigames/bubble/scene/props.h"
#include "minigames/bubble/scene/scenery.h"
#include "minigames/bubble/session/base_manager.h"
#include "minigames/bubble/session/detect_trigger.h"
#include "minigames/bubble/session/start_session.h"
#include "minigames/common/match_scene.h"

namespace BubbleShooter {
namespace {

using engine::BoxCollider2D;
using engine::Object;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

constexpr int kMatchSeconds = 90;
constexpr const char* kMusic = "bubble/music";
constexpr float kMusicVolume = 0.6f;

constexpr float kCenterX = (LeftWall + RightWall) / 2;
constexpr float kViewHalfHeight = 4.3f;
/// Above it a finger aims; below it a tap swaps, and the board must not come.
constexpr float kBottomLineY = -2.2f;
/// Left alone, the board takes 15 s from its resting height to the line.
constexpr float kCreepPerSecond = 0.12f;
const Vec3 kLoadedPlace{kCenterX, -3.05f, 0};
const Vec3 kWaitingPlace{kCenterX - 1.2f, -3.42f, 0};

KUVSDK::GamePresentation Presentation() {
    return {.title = {"Bubble Shooter", "قاذف الفقاعات"},
            .logo = "bubble/logo",
            .accent = look::kSky,
            .tutorial = {{"bubble/tutorial_match",
                          {"Drag to aim, let go to shoot. Three or more alike pop.",
                           "اسحب للتصويب وارفع إصبعك للإطلاق. ثلاث فقاعات متشابهة أو أكثر تنفجر."}},
                         {"bubble/tutorial_drop",
                          {"Bounce off the walls and cut bubbles loose for big points.",
                           "صوّب على الجدران وأسقط الفقاعات لتربح نقاطاً كثيرة."}},
                         {"bubble/tutorial_swap",
                          {"Keep the bubbles above the line. Tap below it to swap your shot.",
                           "أبقِ الفقاعات فوق الخط. المس ما تحته لتبديل فقاعتك."}},
                         {"bubble/tutorial_special",
                          {"Lightning clears a row. Six pops running earn a bomb or a rainbow.",
                           "البرق يزيل صفاً كاملاً. ست إصابات متتالية تمنحك قنبلة أو قوس قزح."}}},
            .botData = {.TotalGameTime = kMatchSeconds, .MinBotScore = {30000, 90000}},
            // The board reaches from the top down to the line, and creeps towards it, so no place stays free.
            // The strip stays over the top rows, which are shaded and aimed at last, and not over the lowest,
            // which tell how near the line the board is. The box goes on the sand, below the shooter on a
            // tall screen and over the octopus and the feet of the pot and the chest on a shorter one.
            .portraitNotices = {.pause = {engine::anchor::kBottom, {0, 100}}}};
}

Ref<Object> AddCamera() {
    const Ref<Object> object = Object::Create("Camera");
    object->SetPosition({kCenterX, 0, -10});
    const auto camera = object->Add<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = kViewHalfHeight;
    camera->minAspect = 9.0f / 16;
    camera->backdrop = engine::Sprite("bubble/sea");
    object->Add<MovingQueue>();
    return object;
}

Ref<engine::Animator> AddFade(Ref<Object> camera) {
    constexpr float kSeconds = 0.45f;
    const Ref<Object> veil = camera->AddChild("Fade", {0, 0, 1});
    veil->SetActive(false);
    Dress(veil, "bubble/veil", {7, 12}, kFadeOrder);
    veil->Add<MultiResolution>();
    const auto animator = veil->Add<engine::Animator>();
    animator->AddState(
        "FadeIn",
        engine::Clip().Fade("", {{0, 1}, {kSeconds, 0}}).AddCue(kSeconds, DisableAnimator::kVanishCue));
    veil->Add<DisableAnimator>();
    return animator;
}

void AddSounds() {
    const auto sounds = Object::Create("BaseManager")->Add<BaseManager>();
    sounds->gameMusic = engine::Sound(kMusic);
    sounds->fadeClip = {{0, 0}, {1, kMusicVolume}};
    sounds->sfxSwap = engine::Sound("bubble/swap");
    sounds->sfxTouched = engine::Sound("bubble/touch");
    sounds->sfxThrow = engine::Sound("bubble/throw");
}

engine::Template BoardTemplate(const engine::Template& bubble) {
    return {"Board", [bubble](Ref<Object> object) {
                constexpr float kHalfRow = HexGrid::kLastColumn * BUBBLE_RADIUS / 2;
                object->SetPosition({kCenterX - kHalfRow, 0, 0});
                const auto body = object->Add<engine::Body2D>();
                body->isKinematic = true;
                body->interpolate = false;
                const auto board = object->Add<BubbleBoard>();
                board->bubbleTemplate = bubble;
                board->boardMovingSpeed = kCreepPerSecond;
                AddCeiling(object, kHalfRow);
            }};
}

/// As wide as any screen, from the bottom line up or, for a negative `height`, down.
Ref<BoxCollider2D> AddArea(const std::string& name, float height) {
    constexpr float kWidth = 20;
    const Ref<Object> object = Object::Create(name);
    object->SetPosition({kCenterX, kBottomLineY + height / 2, 0});
    const auto area = object->Add<BoxCollider2D>(Vec2{kWidth, std::abs(height)});
    area->isTrigger = true;
    return area;
}

void AddAreas(GameplayController& game) {
    // It reaches the level's top, where the opening pan begins.
    game.touchableArea = AddArea("AimArea", 200);
    // Only its shape is needed, and not its contacts with every bubble.
    game.touchableArea->SetEnabled(false);

    game.swapBubbleArea = AddArea("SwapArea", -6);
    const Ref<Object> line = Object::Create("BottomLine");
    line->SetPosition({kCenterX, kBottomLineY, 0});
    Dress(line, "bubble/line", {4.68f, 0.12f}, kSeabedOrder);
    game.swapBubbleArea->GetObject().Add<DetectTrigger>()->line = line;
}

Ref<ArrowController> AddGuide(Ref<Object> start, Ref<Object> cannon) {
    const Ref<Object> object = Object::Create("Guide");
    object->SetActive(false);
    const auto guide = object->Add<ArrowController>();
    guide->lengthNormal = 34;
    guide->LimitLevel = 1;
    guide->DotObject = DotTemplate();
    guide->colorPack = DotPictures();
    guide->extender = object->AddChild("Extender");
    guide->startPoint = start;
    guide->arrowObject = cannon;
    return guide;
}

Ref<engine::WorldText> AddShotsSign(Ref<Object> launcher) {
    const Ref<Object> chest = launcher->AddChild("Chest", {kCenterX + 1.25f, -3.66f, 0});
    Dress(chest, "bubble/chest", {1, 1}, kLauncherOrder);
    const auto text = chest->AddChild("ShotsLeft", {0, -0.17f, 0})->Add<engine::WorldText>();
    text->style = look::OutlinedStyle(60);
    text->pixelsPerUnit = 220;
    text->sortOrder = kSignOrder;
    return text;
}

void AddLauncher(GameplayController& game) {
    const Ref<Object> launcher = Object::Create("Launcher");
    game.LoadedPosition = launcher->AddChild("Loaded", kLoadedPlace);
    game.WaitingPosition = launcher->AddChild("Waiting", kWaitingPlace);

    Dress(launcher->AddChild("Octopus", kLoadedPlace + Vec3{0, -0.62f, 0}), "bubble/octopus", {1.7f, 1.2f},
          kLauncherOrder);
    const Ref<Object> cannon = launcher->AddChild("Cannon", kLoadedPlace);
    Dress(cannon, "bubble/cannon", {0.8f, 1.2f}, kCannonOrder)->pivot = {0.5f, 1.0f / 3};

    // The next bubble rises out of the pot, hidden by it on the way.
    Dress(launcher->AddChild("Pot", kWaitingPlace + Vec3{0, -0.7f, 0}), "bubble/pot", {0.9f, 1.2f},
          kForegroundOrder);
    Dress(launcher->AddChild("SwapSign", kWaitingPlace + Vec3{0, 0.5f, 0}), "bubble/swap", Vec2{0.36f},
          kLauncherOrder);

    game._shootArrow = AddGuide(game.LoadedPosition, cannon);
    game.txtRemain = AddShotsSign(launcher);
}

}  // namespace

void AddGame(Ref<minigames::Match> match) {
    // BaseManager plays the music, since it fades in.
    match->music = nullptr;
    AddSounds();
    const Ref<Object> camera = AddCamera();
    AddWater(camera);
    AddSeabed();

    const Ref<Object> object = Object::Create("Gameplay");
    const auto game = object->Add<GameplayController>();
    game->match = match;
    game->bubbleTemplate = BubbleTemplate();
    game->boardTemplate = BoardTemplate(game->bubbleTemplate);
    game->fireworkTemplate = FireworkTemplate();
    AddAreas(*game);
    AddLauncher(*game);

    const auto session = object->Add<StartSession>();
    session->gameplayController = game;
    session->fade = AddFade(camera);
    session->gameDurationInSec = kMatchSeconds;
}

void BuildGameScene() {
    AddGame(minigames::AddTournament(Presentation(), kMusic));
}

}  // namespace BubbleShooter
