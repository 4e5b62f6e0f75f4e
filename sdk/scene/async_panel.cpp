/*
 * Builds the interface of an asynchronous battle: an overlay for play, with score, lives and
 * clock, and a hidden end panel with the scores and two buttons. Everything is created once and
 * its parts are stored in a KUVAsyncGameUI component, which sits on the outer layer and not on the
 * panel, so hiding the panel leaves the component active.
 */
#include "framework/look/look.h"
#include "sdk/scene/pages.h"
#include "sdk/ui/kuv_async_game_ui.h"
#include "sdk/ui/localize_text.h"

namespace KUVSDK {
namespace {

using engine::Object;
using engine::Ref;
namespace anchor = look::anchor;

constexpr int kLives = 3;

// Builds both the lives and the clock whatever the game uses; the choice between them is left to
// the component, through asyncTimeBased.
void AddOverlay(KUVAsyncGameUI& async, Ref<Object> holder) {
    const auto bar = look::SafeArea(holder).Named("AsyncOverlay");
    async.inGameUI = bar;
    async.inGameExitBtn =
        look::IconButton(bar, "Button-InGameExit", "close").Dock(anchor::kTopLeft, {32, 32});
    async.playerScore =
        look::Number(bar, "0", 112).Named("AsyncScore").Sized(400, 150).Dock(anchor::kTop, {0, 18});

    const auto lives =
        look::Plate(bar, "Lives", {290, 108}, look::kWell, 54).Dock(anchor::kTopRight, {32, 38});
    async.asyncLivesContainer = lives;
    for (int i = 0; i < kLives; ++i) {
        // Centres the row on the plate for exactly three hearts: x is -86, 0 and 86. Hearts 76
        // wide leave gaps of 10 and fill 248 of the plate's 290. Another count needs another
        // offset and width.
        const float x = 86.0f * static_cast<float>(i - 1);
        // The dark heart stays in place beneath each life and is not stored. Only the bright one
        // goes into asyncLives, so hiding that one uncovers the dark one.
        look::Picture(lives, "look/heart", {76, 76})
            .Named("LostLife")
            .At(x, 0)
            .Tinted(engine::kBlack.WithAlpha(0.45f));
        async.asyncLives.push_back(
            look::Picture(lives, "look/heart", {76, 76}).Named(fmt::format("Life{}", i + 1)).At(x, 0));
    }
    // The same size and corner as the lives plate, since the two take each other's place.
    async.asyncTimer = look::Pill(bar, "", {290, 108}, look::kWell, "timer")
                           .Named("AsyncTimer")
                           .Dock(anchor::kTopRight, {32, 38});
}

void AddEndPanel(KUVAsyncGameUI& async, Ref<Object> holder) {
    const auto [root, card] = look::Modal(holder, "AsyncResult", {880, 900});
    async.asyncPanel = root.Hidden();
    // The panel knows the score, not how the game ended: a cleared board ends it as a lost last life does.
    Localize(look::Title(card, ""), {"Your score", "نتيجتك"});
    async.currentScore =
        look::Number(card, "0", 170).Named("CurrentScore").Sized(760, 220).At(0, 140).Tinted(look::kGold);

    const auto best = look::Plate(card, "Best", {720, 140}).At(0, -100);
    look::Picture(best, "look/trophy", {100, 100}).Dock(anchor::kLeft, {28, 0});
    Localize(look::Heading(best, "", {250, 80}).Dock(anchor::kLeft, {150, 0}).Aligned(engine::Align::Left),
             {"Best", "الأفضل"});
    // A dash stands here until a best score is set.
    async.highScore = look::Number(best, "-", 76)
                          .Named("HighScore")
                          .Sized(290, 100)
                          .Aligned(engine::Align::Right)
                          .Dock(anchor::kRight, {36, 0});

    // The two buttons together are as wide as the plate above, from -360 to 360: Exit ends at -80
    // and Play again starts at -52.
    async.exitBtn = look::QuietButton(card, "Button-Exit", "", {280, 144}).At(-220, -310);
    async.restartBtn = look::PrimaryButton(card, "Button-Restart", "", {412, 144}).At(154, -310);
    Localize(look::CaptionOf(async.exitBtn->GetObject()), {"Exit", "خروج"});
    Localize(look::CaptionOf(async.restartBtn->GetObject()), {"Play again", "العب مجددًا"});
}

}  // namespace

// The mode is copied to the component before any of its parts exist.
void pages::AddAsyncPanel(const Copy& copy, const GamePresentation& game) {
    const auto holder = look::Layer(copy.root, "AsyncGameUI");
    const auto async = holder->Add<KUVAsyncGameUI>();
    async->asyncTimeBased = game.asyncTimeBased;
    AddOverlay(*async, holder);
    AddEndPanel(*async, holder);
}

}  // namespace KUVSDK
