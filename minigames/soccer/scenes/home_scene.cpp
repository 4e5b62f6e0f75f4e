/*
 * Builds the menu scene: a search page with the two players, a countdown and a play button, and a
 * tutorial modal beside it on the same canvas. BuildHomeScene provides the GameControl and the
 * sounds, AddSearch fills a MatchMaking component with the widgets it is to drive, and AddTutorial
 * receives that component. The builders only create objects and assign references; what happens
 * later is left to the components, which the click handlers wired here call.
 */
#include "framework/look/look.h"
#include "minigames/common/lobby/counter_for_bot.h"
#include "minigames/common/lobby/rotate_loading.h"
#include "minigames/common/lobby/tutorial.h"
#include "minigames/soccer/game_control.h"
#include "minigames/soccer/scenes/presentation.h"
#include "minigames/soccer/scenes/scenes.h"
#include "minigames/soccer/sound/sound_manager.h"

namespace SoccerStrike {
namespace {

using KUVSDK::Wording;
using minigames::CounterForBot;
using minigames::MatchMaking;
using minigames::RotateLoading;
using minigames::Tutorial;
namespace anchor = look::anchor;

/// The game opens 7 s into the search.
constexpr float kCountdownSeconds = 35;

/// Gives a button the game's own click.
void OnClick(look::Widget<engine::Button> button, std::function<void()> action) {
    // Clears the sound that the look carries, so that the click is left to SoundManager.
    button.Root()->Get<look::ButtonLook>()->sound = {};
    // The handler outlives this call, so the action is moved into it rather than captured by
    // reference.
    button.OnClick(*button, [action = std::move(action)] {
        SoundManager::share->onClick_Button();
        action();
    });
}

Ref<MatchMaking> AddSearch(Ref<Object> page, Ref<GameControl> control) {
    const Ref<MatchMaking> search = page->Add<MatchMaking>();
    search->control = control;
    search->findingPlayer = Wording{"Finding a player", "جارٍ البحث عن لاعب"}.Chosen();
    search->startingGame = Wording{"Starting the game", "المباراة على وشك البدء"}.Chosen();
    search->secondPlayerQuestionMark = engine::Sprite("soccer/player_unknown");
    search->secondPlayer = engine::Sprite("soccer/player_away");

    look::Picture(page, "soccer/logo", {460, 460}).Dock(anchor::kTop, {0, 110});
    search->heading = look::Heading(page, "", {900, 100}).TextSize(68).At(0, 270);
    look::Picture(page, "soccer/player_home", {300, 300}).At(-280, 0);
    look::Number(page, "VS", 90).Tinted(look::kGold);
    // The column at x = 280 mirrors the player's at -280. The ring is 360 wide around a picture of
    // 300, so 30 units of it show on each side.
    search->secondPlayerImage = look::Picture(page, "soccer/player_unknown", {300, 300}).At(280, 0);
    search->loadingImage = look::Picture(page, "soccer/search_ring", {360, 360}).At(280, 0);
    search->loadingImage->Add<RotateLoading>()->speedRotate = 7;
    look::Heading(page, Wording{"You", "أنت"}.Chosen(), {420, 70}).At(-280, -230);
    search->botMobileNumberText = look::Heading(page, "", {420, 70}).Named("BotNumber").At(280, -230);
    search->botInfoText = look::Caption(page, Wording{"Computer player", "لاعب آلي"}.Chosen(), {420, 52})
                              .At(280, -295)
                              .Hidden();

    // The counter shares the page with the search and points to it, so `search` has to be made
    // first.
    const Ref<CounterForBot> counter = page->Add<CounterForBot>();
    counter->matchMaking = search;
    counter->timeRemaining = kCountdownSeconds;
    counter->BotWaitingText =
        look::Pill(page, "", {240, 96}, look::kWell, "timer").Dock(anchor::kBottom, {0, 340});
    OnClick(look::PrimaryButton(page, "Button-PlayNow", Wording{"Play now", "العب الآن"}.Chosen())
                .Dock(anchor::kBottom, {0, 140}),
            [search] { search->PlayNowClicked(); });
    return search;
}

void AddTutorial(Ref<Object> canvas, Ref<MatchMaking> search) {
    const Ref<Tutorial> tutorial = canvas->Add<Tutorial>();
    const look::ModalParts modal = look::Modal(canvas, "Tutorial", {940, 1400});
    tutorial->matchMaking = search;
    tutorial->tutorialPanel = modal.root;
    tutorial->spriteImages = Presentation().tutorial;
    // front() needs at least one tutorial page; Presentation() supplies three. With an empty list
    // this line would be undefined behaviour.
    tutorial->tutorialImage = look::Picture(modal.card, tutorial->spriteImages.front().picture, {720, 720})
                                  .Dock(anchor::kTop, {0, 150});
    tutorial->caption = look::Body(modal.card, "", {820, 190}).At(0, -290);
    tutorial->AddProgressDots(look::Row(modal.card).At(0, -430), 28, 28, look::kDisabled);

    // Two buttons of 390 and two margins of 56 take 892 of the card's 940 units, which leaves 48
    // between the buttons.
    const Vec2 size{390, 144};
    const auto previous =
        look::QuietButton(modal.card, "Button-Previous", Wording{"Previous", "السابق"}.Chosen(), size);
    tutorial->previousButton = previous.Dock(anchor::kBottomLeft, {56, 56});
    OnClick(previous, [tutorial] { tutorial->PreviousClicked(); });
    OnClick(look::PrimaryButton(modal.card, "Button-Next", Wording{"Next", "التالي"}.Chosen(), size)
                .Dock(anchor::kBottomRight, {56, 56}),
            [tutorial] { tutorial->NextClicked(); });
    // Uses the widget's own OnClick and not the helper above, so this button keeps the sound of
    // its look.
    look::TextButton(modal.card, "Button-Skip", Wording{"Skip", "تخطّي"}.Chosen(), {220, 120})
        .Dock(anchor::kTopRight, {20, 16})
        .OnClick(*tutorial, [tutorial] { tutorial->SkipClicked(); });
}

}  // namespace

void BuildHomeScene() {
    // An instance that already exists is used again, so that coming back to this scene does not
    // make a second one.
    const Ref<GameControl> control =
        GameControl::instance ? GameControl::instance : Object::Create("GameControl")->Add<GameControl>();
    const Ref<SoundManager> sounds = Object::Create("SoundManager")->Add<SoundManager>();
    // Queued with a zero delay instead of called directly, so the request for music is not part of
    // the building itself.
    sounds->After(0, [sounds] { sounds->playSoundBackGround(SOUND_NAME::BG_Menu); });

    const Ref<Object> canvas = engine::AddCanvas("Canvas");
    look::Backdrop(canvas);
    // The inner call runs first and yields the MatchMaking that the tutorial needs. The search
    // page lies in the safe area, the tutorial on the canvas itself.
    AddTutorial(canvas, AddSearch(look::SafeArea(canvas), control));
}

}  // namespace SoccerStrike
