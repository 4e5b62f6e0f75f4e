/*
 * Builds the timed round on the shared pitch, either within a tournament or on its own with a
 * full-time panel. AddRound puts the turn cycle, the bot and a ScoreAndTimeManager on one object
 * and hands the manager its match, target and texts. From then on events carry the control:
 * Started brings the crowd, KickOff opens the ball to touch, and Ended closes it again. The pitch
 * has to exist before AddRound, which looks up the ball's Shoot.
 */
#include "engine/physics/colliders_3d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "framework/look/look.h"
#include "minigames/common/match_scene.h"
#include "minigames/common/resume_count.h"
#include "minigames/soccer/round/auto_reset_after_shoot_finish.h"
#include "minigames/soccer/round/bot_controller.h"
#include "minigames/soccer/round/wall_schedule.h"
#include "minigames/soccer/scenes/pitch_scene.h"
#include "minigames/soccer/scenes/presentation.h"
#include "minigames/soccer/scenes/scenes.h"
#include "minigames/soccer/shot/slow_motion.h"
#include "minigames/soccer/sound/impact_sound.h"
#include "minigames/soccer/support/load_scene.h"
#include "sdk/ui/localize_text.h"

namespace SoccerStrike {
namespace {

using minigames::Match;
namespace anchor = look::anchor;

constexpr float kRoundSeconds = 76;
constexpr int kKeeperLevel = 1;
/// The upward travel of a swipe that reaches the top of the goal, whatever the screen's shape.
constexpr float kHighShotPixels = 830;
constexpr float kBonusTargetRadius = 0.5f;
/// Long enough for the banner of the last miss.
constexpr float kSubmitDelaySeconds = 1;
/// How far below the middle the count back from time away stands.
constexpr float kResumeCountDrop = -170;

// Gives the clip's name instead of playing it; both builders pass it on to the match.
std::string Music() {
    return SoundManager::getSound(SOUND_NAME::BG_Menu1).Name();
}

Ref<Object> AddBonusTarget() {
    const Ref<Object> target = Object::Create("BonusTarget");
    target->SetTag(tags::kBonusTarget);
    // In front of the keeper, so that a save does not take the bonus too.
    target->SetLocalPosition({3, 1.6f, -1.1f});
    // Hidden until the round shows it through extraTimer.
    target->SetActive(false);
    // As a trigger it notices the ball without deflecting it.
    target->Add<engine::SphereCollider>(kBonusTargetRadius)->isTrigger = true;
    const auto face =
        target->AddChild("Face")->Add<engine::SpriteRenderer>(engine::Sprite("soccer/stopwatch"), 4);
    // 0.5 * 2.8 = 1.4 units across, around a trigger 1 unit wide.
    face->size = Vec2{kBonusTargetRadius * 2.8f};
    face->facesCamera = true;
    // The effect is put on the face alone, so the trigger on the parent keeps its size.
    look::PopInWhenShown(face->GetObject());
    return target;
}

Ref<engine::WorldText> AddGainText() {
    const Ref<engine::WorldText> gain = Object::Create("Gain")->Add<engine::WorldText>();
    // Centred over the goal at a height of 2.44 + 1.3 = 3.74.
    gain->GetObject().SetLocalPosition({0, kGoalHeight + 1.3f, 0});
    gain->style = look::OutlinedStyle(170);
    gain->color = look::kGold;
    gain->facesCamera = true;
    gain->sortOrder = 5;
    return gain;
}

void AddNotices(ScoreAndTimeManager& round, Ref<Object> safeArea) {
    const auto bonus = look::Pill(safeArea, "", {330, 96}, look::kGreen.Darker(0.25f), "timer")
                           .Named("BonusTime")
                           .Dock(anchor::kTop, {0, 200})
                           .Hidden();
    KUVSDK::Localize(bonus, {"+3 sec", "3 ثوانٍ"});
    look::PopInWhenShown(bonus);
    round.extraTimerText = bonus;

    const minigames::ResumeCount count = minigames::AddResumeCount(safeArea);
    // Below the goal, so that the keeper is in view before the kick.
    engine::BoxOf(count.panel).Place(anchor::kCenter, {0, kResumeCountDrop});
    round.startCounterPanel = count.panel;
    round.StartTimerDisplayText = count.number;
}

/// A hand that shows the swipe from the kick-off to the first kick, or to the end.
void AddSwipeHint(ScoreAndTimeManager& round) {
    // Measured at the kick-off and not while building, because the result depends on where the
    // camera and the ball are at that moment.
    round.KickOff.Listen(round, [] {
        const Ref<engine::Camera> camera = engine::Camera::Main();
        const Vec2 ball = camera->WorldToScreen(Shoot::share->GetObject().Position());
        // A point inside the upper corner of the goal, at x = 3.66 - 0.7 = 2.96 and y = 2.44 - 0.5
        // = 1.94.
        const Vec2 corner = camera->WorldToScreen({kGoalHalfWidth - 0.7f, kGoalHeight - 0.5f, 0});
        // The hint has a canvas of its own, so that destroying that one object removes all of it.
        const Ref<Object> canvas = engine::AddCanvas("Hint", 1);
        // Only the sideways part follows the corner; the height is fixed. With the ball at x = 540
        // and the corner at x = 760 the hand travels {220, 830}.
        look::SwipeHint(canvas, {corner.x - ball.x, kHighShotPixels}).At(anchor::kBottomLeft, ball);
        const auto remove = [canvas] { canvas->Destroy(); };
        // Whichever comes first, a shot or the end, removes the hint. Both listeners are tied to
        // the canvas, so that they last no longer than it does.
        Shoot::EventShoot.Listen(*canvas, remove);
        Match::Current()->Ended.Listen(*canvas, remove);
    });
}

/// The player may shoot only between the kick-off and the final whistle.
void WireKickOffAndEnd(ScoreAndTimeManager& round) {
    // During building the ball's Shoot is searched for in the scene; the handlers below read
    // Shoot::share only once their events fire. Without a pitch there would be nothing to find
    // here.
    engine::Scene::Find<Shoot>(engine::Among::All)->_enableTouch = false;
    round.match->Started.Listen(round,
                                [] { SoundManager::share->playSoundBackGround(SOUND_NAME::BG_Crowd); });
    round.KickOff.Listen(round, [] {
        Shoot::share->enableTouch();
        GoalDetermine::share->FlashAreas();
        SoundManager::share->playSoundSFX(SOUND_NAME::Whistle);
    });
    // Undoes what the kick-off allowed. The whistle is a sound effect, so it is requested
    // separately from the music that is switched off after it.
    round.match->Ended.Listen(round, [] {
        Shoot::share->disableTouch();
        SlowMotion::share->SetEnabled(false);
        SoundManager::share->playSoundSFX(SOUND_NAME::Whistle);
        SoundManager::share->SetIsBGMusicOn(false);
    });
    Shoot::EventBallContact.Listen(round, PlayImpactSound);
}

Ref<ScoreAndTimeManager> AddRound(Ref<Match> match, Ref<Object> safeArea) {
    match->ignoresSoundSetting = true;
    match->submitDelaySeconds = kSubmitDelaySeconds;

    const Ref<Object> object = Object::Create("Round");
    object->Add<DemoShoot>()->initialGKLevel = kKeeperLevel;
    object->Add<AutoResetAfterShootFinish>();
    object->Add<WallSchedule>();
    object->Add<BotController>();

    const Ref<ScoreAndTimeManager> round = object->Add<ScoreAndTimeManager>();
    // Has to be set before WireKickOffAndEnd, which subscribes to events of round.match.
    round->match = match;
    round->timeRemaining = kRoundSeconds;
    round->extraTimer = AddBonusTarget();
    round->goal3dText = AddGainText();
    AddNotices(*round, safeArea);
    AddSwipeHint(*round);
    WireKickOffAndEnd(*round);
    return round;
}

}  // namespace

void BuildTournamentScene() {
    // Made in a statement of its own, so that the match surely exists before the pitch; as two
    // arguments of one call they could be built in either order.
    const Ref<Match> match = minigames::AddTournament(Presentation(), Music());
    AddRound(match, AddPitch());
}

void BuildStandAloneScene() {
    const Ref<Match> match = minigames::AddMatch(Music());
    const Ref<Object> safeArea = AddPitch();
    const Ref<ScoreAndTimeManager> round = AddRound(match, safeArea);

    // Placed on the canvas, outside the safe area, and hidden until the match ends.
    const look::ModalParts fullTime = look::Modal(safeArea->Parent(), "FullTime", {820, 820});
    fullTime.root.Hidden();
    look::Title(fullTime.card, KUVSDK::Wording{"Full time", "انتهى الوقت"}.Chosen());
    const Ref<engine::Label> total = look::Number(fullTime.card, "", 150).Tinted(look::kGold).At(0, 130);
    // Play again loads the scene by name through a LoadScene on the panel, while Home goes through
    // the round's RestartGame.
    look::PrimaryButton(fullTime.card, "Button-Restart", KUVSDK::Wording{"Play again", "العب مجددًا"}.Chosen())
        .Dock(anchor::kBottom, {0, 230})
        .OnClick(*round, [loader = fullTime.root->Add<LoadScene>()] { loader->LoadSceneName("GameScene"); });
    look::QuietButton(fullTime.card, "Button-Home", KUVSDK::Wording{"Home", "الرئيسية"}.Chosen())
        .Dock(anchor::kBottom, {0, 60})
        .OnClick(*round, [round] { round->RestartGame(); });
    // The score is read when the match ends, not when the scene is built, and it is written before
    // the panel appears.
    match->Ended.Listen(*round, [match, total, root = fullTime.root] {
        total->SetNumber(match->Score());
        root->SetActive(true);
    });
}

}  // namespace SoccerStrike
