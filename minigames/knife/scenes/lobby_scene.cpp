/*
 * Builds the lobby, where an opponent is looked for while the player can read the tutorial.
 * MatchMaking holds the widgets of the search, and both the countdown and the tutorial keep a
 * reference to it, so either can act on the same search. The search must therefore be built before
 * the tutorial.
 */
#include "engine/core/scene.h"
#include "minigames/common/lobby/counter_for_bot.h"
#include "minigames/common/lobby/rotate_loading.h"
#include "minigames/common/lobby/tutorial.h"
#include "minigames/knife/game_control.h"
#include "minigames/knife/scenes/scenes.h"
#include "minigames/knife/scenes/widgets.h"

namespace KunaiThrow {
namespace {

using engine::Object;
using engine::Ref;
using KUVSDK::Wording;
using minigames::CounterForBot;
using minigames::MatchMaking;
using minigames::RotateLoading;
using minigames::Tutorial;

constexpr float kLobbySeconds = 10;
// Goes into mostPages, separately from the list of pages itself, so a page added to TutorialPages
// calls for a look at this number too.
constexpr int kTutorialPages = 5;
constexpr float kSeatX = 300;

Ref<MatchMaking> AddSearch(Ref<Object> canvas) {
    const Ref<Object> safe = look::SafeArea(canvas);
    const auto search = canvas->Add<MatchMaking>();
    // The lookup happens once, now, so the GameControl has to be in the scene before this function
    // is called.
    search->control = engine::Scene::Find<GameControl>(engine::Among::All);
    search->findingPlayer = Wording{"Finding an opponent...", "جارٍ البحث عن منافس..."}.Chosen();
    search->startingGame = Wording{"Get ready!", "استعد!"}.Chosen();
    search->secondPlayerQuestionMark = engine::Sprite("knife/unknown_rival");
    search->secondPlayer = engine::Sprite("knife/rival");
    search->heading = look::Number(safe, "", 80).Sized(1000, 130).At(0, 520);

    look::Avatar(safe, 300).At(-kSeatX, 140);
    look::Heading(safe, KUVSDK::CurrentConfig().Profile.name, {400, 76}).At(-kSeatX, -80);
    look::Picture(safe, "sdk/versus", {240, 240}).At(0, 140);
    search->secondPlayerImage = look::Avatar(safe, 300, look::kAlert).At(kSeatX, 140);
    // One hidden label serves as both botMobileNumberText and botInfoText. Text or visibility set
    // through either field shows in the other, so the two cannot hold different contents.
    const auto number = look::Heading(safe, "", {400, 76}).Named("BotNumber").At(kSeatX, -80).Hidden();
    search->botMobileNumberText = number;
    search->botInfoText = number;

    // Shares its place at (0, -320) with the countdown number added below; it starts hidden so
    // that the two do not overlap from the outset.
    search->loadingImage = look::Picture(safe, "knife/whirl", {240, 240}).At(0, -320).Hidden();
    search->loadingImage->Add<RotateLoading>()->speedRotate = 6;
    search->playButton =
        look::PrimaryButton(safe, "Button-PlayNow", Wording{"Play now", "العب الآن"}.Chosen())
            .At(0, -600)
            .OnClick(*search, [search] { search->PlayNowClicked(); });

    const auto counter = canvas->Add<CounterForBot>();
    counter->matchMaking = search;
    // The lobby time is added on top of the threshold, so the count reaches kOpensWithSecondsLeft
    // after 10 seconds, whatever that constant is. Setting 10 alone would cut the wait short by
    // the threshold.
    counter->timeRemaining = CounterForBot::kOpensWithSecondsLeft + kLobbySeconds;
    counter->BotWaitingText = look::Number(safe, "", 80).At(0, -320);
    return search;
}

void AddTutorial(Ref<Object> canvas, Ref<MatchMaking> search) {
    const auto tutorial = canvas->Add<Tutorial>();
    tutorial->matchMaking = search;
    // Filled before the widgets below, because the first picture is read from this list; front()
    // needs at least one page.
    tutorial->spriteImages = TutorialPages();
    tutorial->mostPages = kTutorialPages;

    const look::PageParts page =
        look::Page(canvas, "Tutorial", Wording{"How to play", "طريقة اللعب"}.Chosen());
    // The page comes with a back button, but here the way out is Skip, which goes through the
    // tutorial component.
    page.back.Hidden();
    tutorial->tutorialPanel = page.root.Hidden();
    const auto card = look::Card(page.content, "Page", {900, 1080}).At(0, 190);
    tutorial->tutorialImage =
        look::Picture(card, tutorial->spriteImages.front().picture, {760, 760}).At(0, 100);
    tutorial->caption = look::Body(card, "", {800, 190}).At(0, -405);

    tutorial->AddProgressDots(look::Row(page.content).At(0, -460), 32, 42, look::kQuiet);
    tutorial->previousButton = look::IconButton(page.content, "Button-Previous", "chevron_left")
                                   .At(-340, -460)
                                   .OnClick(*tutorial, [tutorial] { tutorial->PreviousClicked(); });
    look::IconButton(page.content, "Button-Next", "chevron_right")
        .At(340, -460)
        .OnClick(*tutorial, [tutorial] { tutorial->NextClicked(); });
    look::PrimaryButton(page.content, "Button-Skip", Wording{"Skip", "تخطَّ"}.Chosen())
        .At(0, -660)
        .OnClick(*tutorial, [tutorial] { tutorial->SkipClicked(); });
}

}  // namespace

// AddSearch is an argument, so it has run to its end before AddTutorial starts. The tutorial thus
// gets a finished search, and its page is added to the canvas after the search widgets.
void BuildLobbyScene() {
    AddCamera();
    AddControls();
    AddBaseController(Music::Type::MainMusic);
    const Ref<Object> canvas = engine::AddCanvas("Lobby", kSceneOrder);
    AddTutorial(canvas, AddSearch(canvas));
}

}  // namespace KunaiThrow
