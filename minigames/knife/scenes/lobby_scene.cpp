#include "minigames/knife/lobby/counter_for_bot.h"
#include "minigames/knife/lobby/tutorial.h"
#include "minigames/knife/scenes/scenes.h"
#include "minigames/knife/scenes/widgets.h"
#include "minigames/knife/support/rotators.h"

namespace KunaiThrow {
namespace {

using engine::Object;
using engine::Ref;
using KUVSDK::Wording;

constexpr float kLobbySeconds = 10;
constexpr float kSeatX = 300;

Ref<MatchMaking> AddSearch(Ref<Object> canvas) {
    const Ref<Object> safe = look::SafeArea(canvas);
    const auto search = canvas->Add<MatchMaking>();
    search->findingPlayer = Wording{"Finding an opponent...", "جارٍ البحث عن منافس..."}.Chosen();
    search->startingGame = Wording{"Get ready!", "استعد!"}.Chosen();
    search->secondPlayerQuestionMark = engine::Sprite("knife/unknown_rival");
    search->secondPlayer = engine::Sprite("knife/rival");
    search->heading = look::Number(safe, "", 80).Sized(1000, 130).At(0, 520);

    look::Avatar(safe, 300).At(-kSeatX, 140);
    look::Heading(safe, KUVSDK::CurrentConfig().Profile.name, {400, 76}).At(-kSeatX, -80);
    look::Picture(safe, "sdk/versus", {240, 240}).At(0, 140);
    search->opponentImage = look::Avatar(safe, 300, look::kAlert).At(kSeatX, 140);
    const auto number = look::Heading(safe, "", {400, 76}).Named("BotNumber").At(kSeatX, -80).Hidden();
    search->botNumberText = number;
    search->botInfo = number;

    search->loadingSpinner = look::Picture(safe, "knife/whirl", {240, 240}).At(0, -320).Hidden();
    search->loadingSpinner->Add<RotateLoading>()->speedRotate = 6;
    search->playButton =
        look::PrimaryButton(safe, "Button-PlayNow", Wording{"Play now", "العب الآن"}.Chosen())
            .At(0, -600)
            .OnClick(*search, [search] { search->PlayNowClicked(); });

    const auto counter = canvas->Add<CounterForBot>();
    counter->timeRemaining = CounterForBot::kStartsAtSeconds + kLobbySeconds;
    counter->BotWaitingText = look::Number(safe, "", 80).At(0, -320);
    return search;
}

void AddTutorial(Ref<Object> canvas, Ref<MatchMaking> search) {
    const auto tutorial = canvas->Add<Tutorial>();
    tutorial->matchMaking = search;
    tutorial->spriteImages = TutorialPages();

    const look::PageParts page =
        look::Page(canvas, "Tutorial", Wording{"How to play", "طريقة اللعب"}.Chosen());
    page.back.Hidden();
    tutorial->panel = page.root.Hidden();
    const auto card = look::Card(page.content, "Page", {900, 1080}).At(0, 190);
    tutorial->pageImage = look::Picture(card, tutorial->spriteImages.front().picture, {760, 760}).At(0, 100);
    tutorial->caption = look::Body(card, "", {800, 190}).At(0, -405);

    const auto dots = look::Row(page.content).At(0, -460);
    for (size_t i = 0; i < tutorial->spriteImages.size(); ++i) {
        const auto dot = look::Picture(dots, "look/disc", {32, 32}).Tinted(look::kQuiet);
        tutorial->progressCountImages.push_back(
            look::Picture(dot, "look/disc", {42, 42}).Tinted(look::kGold).Hidden());
    }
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

void BuildLobbyScene() {
    AddCamera();
    AddControls();
    AddBaseController(Music::Type::MainMusic);
    const Ref<Object> canvas = engine::AddCanvas("Lobby", kSceneOrder);
    AddTutorial(canvas, AddSearch(canvas));
}

}  // namespace KunaiThrow
