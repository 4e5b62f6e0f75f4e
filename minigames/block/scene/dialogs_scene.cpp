/*
 * Builds the object trees of the dialogs. Dialogs pairs each window name with a builder, which
 * fills the root it is given, attaches the window's component and binds the buttons to that
 * component's methods. Most builders get their card and title from AddCard, which calls MakePopup
 * for the veil and the opening and closing states; the game over window calls MakePopup itself, as
 * its content is more than one card. Pause and game over also depend on the venue and on whether
 * the session is asynchronous, both settled while the window is being built.
 */
#include "minigames/block/board/score_manager.h"
#include "minigames/block/demo_game.h"
#include "minigames/block/scene/templates.h"
#include "minigames/block/scene/widgets.h"
#include "minigames/block/shell/audio_buttons.h"
#include "minigames/block/shell/coins.h"
#include "minigames/block/shell/dialogs.h"
#include "minigames/block/shell/game_over.h"
#include "minigames/block/shell/help.h"
#include "minigames/block/shell/paused_screen.h"
#include "minigames/block/shell/popup_animation.h"
#include "minigames/block/shell/stack_manager.h"

namespace BlockBuilder {

namespace {

using engine::Clip;
using engine::Ease;
using engine::Object;
using engine::Ref;
using engine::Vec2;
namespace anchor = look::anchor;

// Opening takes longer than the veil's fade, which lasts kCloseSeconds both ways. In closing the
// two are equal, so if started together the veil is gone just as the content has shrunk to
// nothing.
constexpr float kOpenSeconds = 0.28f;
constexpr float kCloseSeconds = 0.18f;

/// Puts a veil behind `content`, and has both ease in and out with the window.
void MakePopup(Ref<Object> root, Ref<Object> content) {
    root->Add<engine::Canvas>(kDialogSortOrder);
    const auto animation = root->Add<PopupAnimation>();

    animation->BlackLayImage = look::Scrim(root);
    // The content exists by now, so the new veil would come last among the children and cover it.
    // First place puts it behind.
    animation->BlackLayImage->SetSiblingIndex(0);
    // "FadeIn" starts from the alpha that "Clear" holds and "FadeOut" ends on it, so changing
    // between them shows no jump. The peak is the scrim colour's own alpha; a fixed number here
    // would drift from it.
    animation->BlackLayImage->Add<engine::Animator>()
        ->AddState("Clear", Clip().Fade("", {{0, 0}}))
        .AddState("FadeIn", Clip().Fade("", {{0, 0}, {kCloseSeconds, look::kScrim.a}}))
        .AddState("FadeOut", Clip().Fade("", {{0, look::kScrim.a}, {kCloseSeconds, 0}}));

    animation->WindowContent = content;
    // "Open" starts at 0.6, shoots a little past full size and settles at 1. "Close" swells
    // slightly before it shrinks to 0, the scale that "Shut" holds.
    content->Add<engine::Animator>()
        ->AddState("Shut", Clip().ScaleEvenly("", {{0, 0}}))
        .AddState("Open", Clip().ScaleEvenly("", {{0, 0.6f}, {kOpenSeconds, 1, Ease::OutBack}}))
        .AddState("Close", Clip().ScaleEvenly("", {{0, 1}, {kCloseSeconds, 0, Ease::InBack}}));
}

// The card itself is what gets scaled, so whatever a builder puts into it later moves along, while
// anything added to `root` directly keeps its size.
look::Widget<engine::Image> AddCard(Ref<Object> root, std::string title, float height) {
    engine::BoxOf(root).Fill();
    const auto card = look::Card(root, "Card", {860, height});
    look::Title(card, std::move(title));
    MakePopup(root, card);
    return card;
}

// `Switch` is the component that handles the press. It must have `icon`, `onIcon`, `offIcon` and
// OnPressed.
template <class Switch>
void AddAudioButton(Ref<Object> row, std::string name, std::string onIcon, std::string offIcon) {
    // `onIcon` is copied here, since the switch still needs it below; only there may it be moved.
    const auto button = look::IconButton(row, std::move(name), onIcon, look::kSky, 144);
    const Ref<Switch> audio = button.Root()->Add<Switch>();
    audio->icon = look::CaptionOf(button);
    audio->onIcon = std::move(onIcon);
    audio->offIcon = std::move(offIcon);
    Bind(button, audio, &Switch::OnPressed);
}

// Shared by the pause and settings windows. Each call creates its own switches, so the two windows
// hold separate ones.
void AddAudioButtons(Ref<Object> column) {
    const Ref<Object> row = look::Row(column, {}, 48);
    AddAudioButton<SoundButton>(row, "Button-Sound", "volume_up", "volume_off");
    AddAudioButton<MusicButton>(row, "Button-Music", "music_note", "music_off");
}

void BuildPaused(Ref<Object> root, Venue venue) {
    const auto paused = root->Add<PausedScreen>();
    const bool isMatch = venue == Venue::Tournament;
    // A match adds a notice under the buttons, for which its card is 160 taller.
    const auto card = AddCard(root, Say("Paused", "إيقاف مؤقت"), isMatch ? 1080 : 920);
    const Ref<Object> column = look::Column(card).At(0, -56);
    AddAudioButtons(column);
    Bind(look::PrimaryButton(column, "Button-Resume", Say("Resume", "متابعة")), paused,
         &PausedScreen::OnCloseButtonPressed);
    Bind(look::QuietButton(column, "Button-Reset", Say("Start over", "ابدأ من جديد")), paused,
         &PausedScreen::OnResetButtonPressed);
    Bind(look::QuietButton(column, "Button-Home", Say("Menu", "القائمة")), paused,
         &PausedScreen::OnHomeButtonPressed);
    if (!isMatch) return;
    // An asynchronous battle has no clock that could run on, but it keeps the lives lost on earlier boards.
    const bool isAsync = DemoGame::Instance && DemoGame::Instance->IsAsync();
    look::Body(column, isAsync ? Say("Lives lost stay lost. A new board starts from 0 points.",
                                     "الأرواح المفقودة لا تعود. اللوحة الجديدة تبدأ من الصفر.")
                               : Say("The match goes on meanwhile. A new board starts from 0 points.",
                                     "المباراة مستمرة. اللوحة الجديدة تبدأ من الصفر."))
        .TextSize(38)
        .Tinted(look::kMutedText);
}

// Makes one of three layouts: an asynchronous match shows the reason alone, any other match adds
// the score, and free play adds the best score, the coins and the buttons. The reason and score
// texts are set in each, but txtBestScore and txtCoinReward stay empty in a match, which code that
// uses them has to allow for.
void BuildGameOver(Ref<Object> root, Venue venue) {
    engine::BoxOf(root).Fill();
    const auto over = root->Add<GameOver>();
    const Ref<Object> content = look::Area(root, "Content", {1000, 1400});
    MakePopup(root, content);
    if (DemoGame::Instance && DemoGame::Instance->IsAsync()) {
        // The session's result card takes the middle and shows the score: only the reason is told, in the
        // band between that card and the lives above it.
        const auto card = look::Card(content, "Card", {760, 180}).At(0, 610);
        over->txtReason = look::Title(card, "");
        // Hidden rather than left out, so that txtScore refers to a text in this layout too.
        over->txtScore = look::Number(card, "0", 60).Named("FinalScore").Hidden();
        return;
    }
    // In a match the middle stays free for the notice that the opponent is still playing.
    const auto card = look::Card(content, "Card", {860, 440}).At(0, venue == Venue::Tournament ? 450 : 230);
    over->txtReason = look::Title(card, "");
    over->txtScore =
        look::Number(card, "0", 190).Named("FinalScore").Sized(780, 240).At(0, -60).Tinted(look::kGold);
    if (venue == Venue::Tournament) return;

    // Two pills of 410, centred 225 to either side, reach from -430 to 430: the card's width of
    // 860, with a gap of 40 between them.
    const auto best = look::Pill(content, std::to_string(ScoreManager::BestScore()), {410, 110}, look::kCard);
    best.At(-225, -80)->picture = engine::Sprite("look/crown");
    over->txtBestScore = best;
    over->txtCoinReward = look::CoinAmount(content, "0", {410, 110}, look::kCard).At(225, -80);

    const Ref<Object> row = look::Row(content).At(0, -260);
    Bind(look::IconButton(row, "Button-Home", "home", look::kQuiet, 144), over,
         &GameOver::OnHomeButtonPressed);
    Bind(look::PrimaryButton(row, "Button-Replay", Say("Play again", "العب مجددًا"), {516, 144}), over,
         &GameOver::OnReplayButtonPressed);
    Bind(look::IconButton(row, "Button-Rate", "thumb_up", look::kQuiet, 144), over, &GameOver::Rate);
}

// Unlike the settings and the shop it has no close button, so the card offers just the two
// answers.
void BuildQuitConfirmation(Ref<Object> root) {
    const auto quit = root->Add<QuitconfirmGame>();
    const auto card = AddCard(root, Say("Leave the game?", "مغادرة اللعبة؟"), 580);
    const Ref<Object> column = look::Column(card).At(0, -60);
    Bind(look::PrimaryButton(column, "Button-Stay", Say("Stay", "ابقَ")), quit,
         &QuitconfirmGame::OnStayButtonPressed);
    Bind(look::AlertButton(column, "Button-Quit", Say("Quit", "خروج")), quit,
         &QuitconfirmGame::OnQuitButtonPressed);
}

void BuildSettings(Ref<Object> root) {
    const auto settings = root->Add<Settings>();
    const auto card = AddCard(root, Say("Settings", "الإعدادات"), 750);
    Bind(look::CloseButton(card), settings, &Settings::OnCloseButtonPressed);
    const Ref<Object> column = look::Column(card).At(0, -56);
    AddAudioButtons(column);
    Bind(look::QuietButton(column, "Button-SelectLanguage", Say("Language", "اللغة")), settings,
         &Settings::OnSelectLanguageButtonPressed);
    Bind(look::QuietButton(column, "Button-RateGame", Say("Rate the game", "قيّم اللعبة")), settings,
         &Settings::OnRateButtonPressed);
}

void BuildShop(Ref<Object> root) {
    const auto card = AddCard(root, Say("Shop", "المتجر"), 840);
    Bind(look::CloseButton(card), root->Add<Shop>(), &Shop::OnCloseButtonPressed);
    // Added before the coins at the same place, so that it lies behind them.
    look::Sunburst(card, 460).At(0, 60);
    look::Picture(card, "look/coins", {300, 300}).At(0, 60);
    const auto coins = look::CoinAmount(card, "", {380, 110}).Named("ShopCoins").At(0, -190);
    coins.Root()->Add<CoinBalance>()->txtCoinBalance = coins;
    look::Caption(card, Say("Every mode is free to play.", "كل الأنماط مجانية."), {720, 70}).At(0, -320);
}

// The pill only displays a language and has no action bound to it. Closing is all this window
// does, so a plain Dialog is enough.
void BuildSelectLanguage(Ref<Object> root) {
    const auto card = AddCard(root, Say("Language", "اللغة"), 560);
    Bind(look::CloseButton(card), root->Add<Dialog>(), &Dialog::OnCloseButtonPressed);
    look::Pill(card, Say("English", "العربية"), {600, 130}, look::kTile, "language").At(0, 20);
    look::Body(card, Say("The game follows the language that is chosen in the app.",
                         "تتبع اللعبة اللغة المختارة في التطبيق."))
        .At(0, -160)
        .Tinted(look::kMutedText);
}

// Common to both help windows: a card in the upper part of the screen and a guide with a hand.
// HelpPopup closes the window from the root, while HelpClassic sits on the guide and holds the
// hand.
void BuildHelp(Ref<Object> root, std::string title, const char* picture, std::string text) {
    // Moving the card after MakePopup does no harm, as its states change only the scale. At 660
    // high and 470 up, its lower edge stays 140 above the middle and leaves the space below to the
    // guide.
    const auto card = AddCard(root, std::move(title), 660).At(0, 470);
    look::Picture(card, picture, {230, 230}).At(-270, 30);
    look::Body(card, std::move(text), {520, 290}).At(130, 30);
    Bind(look::PrimaryButton(card, "Button-GotIt", Say("Got it", "فهمت")).At(0, -215), root->Add<HelpPopup>(),
         &HelpPopup::OnCloseButtonPressed);

    // A child of the root, not of the card, so that the card's opening and closing do not scale
    // the hand.
    const Ref<Object> guide = look::Layer(root, "Guide");
    // One above a lifted shape's order, or the shape would cover the hand.
    guide->Add<engine::Canvas>(HelpClassic::kLiftedShapeSortOrder + 1);
    // The guide is transparent and the hand hidden besides, so both have to change before the hand
    // can be seen.
    guide->Add<engine::Group>()->alpha = 0;
    guide->Add<HelpClassic>()->handImage =
        look::Picture(guide, "look/hand", {190, 190}).Named("Hand").Hidden();
}

// This and the advanced help differ only in title, picture and text; a change of layout belongs in
// BuildHelp and reaches both.
void BuildBombHelp(Ref<Object> root) {
    BuildHelp(root, Say("Mind the bombs", "احذر القنابل"), "block/big_bomb",
              Say("Every move counts them down. Clear a bomb's row or column before it reaches 0!",
                  "كل حركة تنقص عدّادها. أكمل صف القنبلة أو عمودها قبل أن تصل إلى الصفر!"));
}

void BuildAdvanceHelp(Ref<Object> root) {
    BuildHelp(root, Say("Trickier shapes", "أشكال أصعب"), "block/cross",
              Say("Crosses, zigzags and arches join in. Keep some room free for them!",
                  "تظهر أشكال متقاطعة ومتعرجة وأقواس. اترك لها مساحة كافية!"));
}

}  // namespace

// The venue is captured by value because the templates are stored and run after this call has
// returned. A window without an entry here, or among those the scene adds itself, has no template
// in the stack's list.
std::vector<engine::Template> Dialogs(Venue venue) {
    return {
        {window::kPaused, [venue](Ref<Object> root) { BuildPaused(root, venue); }},
        {window::kGameOver, [venue](Ref<Object> root) { BuildGameOver(root, venue); }},
        {window::kQuitConfirm, BuildQuitConfirmation},
        {window::kSettings, BuildSettings},
        {window::kShop, BuildShop},
        {window::kSelectLanguage, BuildSelectLanguage},
        {window::kBombHelp, BuildBombHelp},
        {window::kAdvanceHelp, BuildAdvanceHelp},
    };
}

}  // namespace BlockBuilder
