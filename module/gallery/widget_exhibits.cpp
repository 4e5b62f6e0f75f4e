/*
 * Fills three tabs with sample widgets, grouped on cards. Helpers build one card, tile or form
 * line each and hand back its root, and the three builders stack the results in a column. Many
 * widgets are made without a parent and get their place when a row, grid, column or form line
 * takes them in. Click listeners hang on the tab or the canvas and work on copied handles, as the
 * functions that made them have returned by then. The texts, ranks and starting amounts are fixed
 * samples.
 */
#include <fmt/core.h>

#include "framework/look/look.h"
#include "module/gallery/exhibits.h"

namespace movra::gallery {
namespace {

using namespace engine;

constexpr float kCardWidth = 1000;
// Two side by side take 880 of the card's 1000, which leaves 120 for the gap and the edges.
const Vec2 kHalfButton{440, 136};

// The dialog is built once and hidden. Opening and closing it just switches its root on and off,
// so one copy serves every press of the prize button.
Ref<Object> PrizeDialog(Ref<Object> canvas) {
    const auto dialog = look::Modal(canvas, "Prize", {860, 1060});
    look::Sunburst(dialog.card, 760, look::kGold.WithAlpha(0.6f)).At(0, 150);
    look::Title(dialog.card, "You won!");
    look::PopInWhenShown(look::Picture(dialog.card, "look/trophy", {400, 400}).At(0, 150), 0.12f);
    look::Body(dialog.card, "Your prize is in your wallet.", {720, 70}).At(0, -120).Tinted(look::kMutedText);
    look::CoinAmount(dialog.card, "1,250", {500, 130}, kClear).At(0, -220);

    // Both buttons share this; it holds the root by value because it runs after this function has
    // returned.
    const auto close = [root = dialog.root] { root->SetActive(false); };
    look::GoldButton(dialog.card, "Button-Collect", "Collect")
        .Dock(anchor::kBottom, {0, 60})
        .OnClick(*canvas, close);
    look::CloseButton(dialog.card).OnClick(*canvas, close);
    return dialog.root.Hidden();
}

Ref<Object> ButtonsCard(Ref<Object> tab, Ref<Object> dialog) {
    const auto card = look::Card(tab, "Card-Buttons", {kCardWidth, 770});
    const auto prize = look::GoldButton("Button-Prize", "Prize", kHalfButton).OnClick(*tab, [dialog] {
        dialog->SetActive(true);
        look::PlaySound(Sound("look/win"));
        look::Confetti();
    });
    const auto play = look::PrimaryButton("Button-Play", "Play", kHalfButton);
    look::Pulse(play, 0.03f);
    const auto toast = look::QuietButton("Button-Toast", "Toast", kHalfButton).OnClick(*tab, [] {
        look::Toast("Your friend has joined the room");
    });
    const auto refuse =
        look::AlertButton("Button-Shake", "Shake", kHalfButton).OnClick(*tab, [card] { look::Shake(card); });
    const auto locked = look::ColorButton(card, "Button-Locked", "Locked", look::kGreen, kHalfButton, "lock");
    locked->SetInteractable(false);
    const auto inbox = look::IconButton(card, "Button-Inbox", "mail");
    look::Badge(inbox, "3");

    // The order in these lists sets the places, not the order of creation above. Six buttons in
    // two columns make three rows.
    look::Column(
        card,
        {look::Grid(
             card, 2,
             {play, prize, toast, refuse,
              look::ColorButton(card, "Button-Share", "Share", look::kSky, kHalfButton, "share"), locked}),
         look::Row(card,
                   {look::IconButton(card, "Button-Pause", "pause"),
                    look::IconButton(card, "Button-Settings", "settings"), inbox,
                    look::IconButton(card, "Button-Sound", "volume_up", look::kSky),
                    look::TextButton(card, "Button-Rules", "Read the rules", {316, look::kTouchSize})})},
        48);
    return card;
}

Ref<Object> TextCard(Ref<Object> tab) {
    const auto card = look::Card(tab, "Card-Text", {kCardWidth, 720});
    const auto rich = look::Body(card, "", {880, 120});
    // Set apart from Body, because the colour tags need `Markup::Rich` to be read as tags.
    rich->SetText(
        "Win a match to earn <color=#FFC83D>coins</color>, and climb the board before the "
        "<color=#3FB6FF>season</color> ends.",
        Markup::Rich);
    look::Column(
        card,
        {look::Title(card, "Every word fits"), rich, look::Divider(card, 880),
         look::Heading(card, "مرحبًا بك في البطولة", {880, 96}),
         look::Body(card, "اربح 3 مباريات متتالية لتحصل على 500 عملة وتتصدر قائمة اللاعبين.", {880, 170}),
         look::Caption(card, "Latin and Arabic, shaped and wrapped")},
        16);
    return card;
}

/// A line of a form: a name on the left and a control on the right.
Ref<Object> Setting(std::string icon, std::string name, Ref<Object> control) {
    // Has to read `name` before it is moved into the label below.
    const auto line = look::Area({}, name, {900, look::kTouchSize});
    look::Icon(line, std::move(icon), 60, look::kMutedText).Dock(anchor::kLeft);
    look::Body(line, std::move(name), {300, 70}).Aligned(Align::Left).Dock(anchor::kLeft, {84, 0});
    // The control comes without a place of its own; it has to be under the line before it is
    // docked to the line's right edge.
    control->SetParent(line, Keep::LocalPose);
    look::Widget(control).Dock(anchor::kRight);
    return line;
}

Ref<Object> StakeTile(Ref<ToggleGroup> group, std::string amount, std::string_view picture, bool on) {
    // The name uses `amount` before the heading takes it over by move.
    const auto tile = look::ChoiceTile({}, "Stake-" + amount, "", {280, 270}, group);
    look::Picture(tile, picture, {140, 140}).At(0, 40);
    look::Heading(tile, std::move(amount), {240, 76}).At(0, -76);
    tile->SetOn(on);
    return tile;
}

Ref<Object> Leaderboard(Ref<Object> tab) {
    const auto card = look::Card(tab, "Card-Ranks", {kCardWidth, 470});
    const auto list = look::ScrollList(card, "Ranks", {}).Fill({32, 16, 32, 16});
    int rank = 0;
    for (const char* name : {"Layla", "Sam", "عمر", "Noor", "Mateo", "Aiko", "سارة", "Finn"}) {
        const auto row = look::Plate(look::RowsOf(list), name, {936, 112}, look::kTile);
        // Raised here, before the colour and the amount read it, so ranks run from 1 and the
        // division below does not meet a zero.
        look::Heading(row, std::to_string(++rank), {80, 76}).Dock(anchor::kLeft, {16, 0});
        look::Avatar(row, 88, rank == 1 ? look::kGold : look::kSky).Dock(anchor::kLeft, {104, 0});
        look::Body(row, name, {400, 84}).Aligned(Align::Left).Dock(anchor::kLeft, {220, 0});
        // Whole-number division, so the amounts fall from 960 through 480 and 320 to 120 for the
        // eighth.
        look::CoinAmount(row, std::to_string(960 / rank), {220, 72}).Dock(anchor::kRight, {24, 0});
    }
    return card;
}

Ref<Object> VersusCard(Ref<Object> tab) {
    const auto card = look::Card(tab, "Card-Versus", {kCardWidth, 440});
    look::Avatar(card, 200, look::kGold).At(-300, 20);
    look::Picture(card, "look/crown", {110, 90}).At(-300, 150);
    look::Avatar(card, 200).At(300, 20);
    look::Number(card, "VS").At(0, 60).Tinted(look::kGold);
    look::Pill(card, "01:30", {240, 76}, look::kWell, "timer").At(0, -60);
    look::Heading(card, "You", {300, 76}).At(-300, -146);
    look::Heading(card, "Layla", {300, 76}).At(300, -146);

    // Shares the avatar's centre, and at 244 against 200 leaves a rim of 22 all round.
    const auto ring = look::ProgressRing(card, 244).At(300, 20);
    // Empties the ring in 8 seconds and starts over. It is not tied to the "01:30" in the pill,
    // which is fixed text.
    tween::Value(*ring, 1, 0, 8, [ring](float left) { ring->fillAmount = left; }).Repeat();
    return card;
}

Ref<Object> ScoreCard(Ref<Object> tab) {
    // Static, so the lambdas below can use both without a capture.
    static constexpr int kLives = 5;
    static constexpr int kPoints = 50;
    const auto card = look::Card(tab, "Card-Score", {kCardWidth, 480});
    const auto hearts = look::Hearts(card, kLives).Dock(anchor::kTopLeft, {look::kMargin, 56});
    const auto score = look::Number(card, "1200")
                           .Named("Score")
                           .Aligned(Align::Right)
                           .Dock(anchor::kTopRight, {look::kMargin, 32});
    const auto bar = look::ProgressBar(card, {904, 48}, look::kGold).At(0, 20);
    hearts->SetLives(3);
    bar->fillAmount = 0.6f;

    const auto gain = [=] {
        // The label itself holds the score. `stoi` stops at the first character that is no digit,
        // so the starting text is plain: "1,200" would be read as 1.
        const int before = std::stoi(score->Text());
        score->SetNumber(before + kPoints);
        look::Punch(score, 0.15f);
        look::FloatingText(fmt::format("+{}", kPoints), score->GetBox().ScreenRect().Center());
        // Wraps round past full: 0.95 becomes 1.05 and then 0.05.
        bar->fillAmount = Repeat(bar->fillAmount + 0.1f, 1);
    };
    // Takes one life, and goes from none back to five: 3 gives 8 % 6 = 2, and 0 gives 5 % 6 = 5.
    const auto hit = [hearts] { hearts->SetLives((hearts->Lives() + kLives) % (kLives + 1)); };
    look::Row(card, {look::PrimaryButton("Button-Score", "Score", kHalfButton).OnClick(*tab, gain),
                     look::QuietButton("Button-Life", "Lose a life", kHalfButton).OnClick(*tab, hit)})
        .Dock(anchor::kBottom, {0, look::kMargin});
    return card;
}

Ref<Object> SignsCard(Ref<Object> tab) {
    const auto card = look::Card(tab, "Card-Signs", {kCardWidth, 560});
    look::Row(card, {look::Pill(card, "Online", {240, 72}, look::kGreen),
                     look::Pill(card, "Level 7", {240, 72}, look::kSky),
                     look::Pill(card, "Hot", {220, 72}, look::kAlert, "whatshot"), look::Spinner(card, 96)})
        .Dock(anchor::kTop, {0, 44});
    look::Row(card,
              {look::Picture(card, "look/star", {130, 130}), look::Picture(card, "look/coins", {150, 150}),
               look::Picture(card, "look/trophy", {150, 150})})
        .Dock(anchor::kBottomLeft, {look::kMargin, 140});
    look::TapHint(card).At(130, 20);
    look::SwipeHint(card, {0, 150}).At(340, -80);
    return card;
}

}  // namespace

void BuildButtons(Ref<Object> tab, Ref<Object> canvas) {
    // The dialog goes under the canvas and not the tab, so that it belongs to the whole page and
    // does not scroll with the list.
    look::Column(tab, {ButtonsCard(tab, PrizeDialog(canvas)), TextCard(tab)}, 36);
}

void BuildForms(Ref<Object> tab) {
    const auto card = look::Card(tab, "Card-Form", {kCardWidth, 710});
    look::Column(
        card,
        {Setting("person", "Name", look::TextField({}, "Field-Name", "Your name", {540, look::kTouchSize})),
         Setting("language", "Language",
                 look::Dropdown({}, "Dropdown-Language", {"English", "العربية", "Español"},
                                {540, look::kTouchSize})),
         Setting("volume_up", "Volume", look::Slider({}, "Slider-Volume", 540, 0.7f)),
         Setting("music_note", "Music", look::Switch({}, "Switch-Music", true)),
         Setting("vibration", "Vibration", look::CheckBox({}, "Check-Vibration", true))},
        12);

    // Made before the tiles, which take it as they are built. Only the 500 tile starts on.
    const Ref<ToggleGroup> stakes = tab->Add<ToggleGroup>();
    const auto tiles =
        look::Row(tab,
                  {StakeTile(stakes, "100", "look/coin", false), StakeTile(stakes, "500", "look/coins", true),
                   StakeTile(stakes, "2,000", "look/crown", false)},
                  60);
    look::Column(tab, {card, tiles, Leaderboard(tab)}, 40);
}

void BuildScores(Ref<Object> tab) {
    look::Column(tab, {VersusCard(tab), ScoreCard(tab), SignsCard(tab)}, 36);
}

}  // namespace movra::gallery
