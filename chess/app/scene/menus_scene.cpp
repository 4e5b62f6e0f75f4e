/*
 * Builds the pages of the menus and the bar above them. AddTopBar comes first and returns handles
 * to its labels, which the main menu and the share page then keep, so one set of labels serves
 * them. The pages come from AddPage, and shared blocks such as clock choice, entry fee, seats and
 * code panel are laid out by helpers that store their handles in the screen they are given or
 * return them. Toggles report choices through callbacks that hold copies of the screen's handle.
 * Offsets given to At count from the middle of the parent, with y upwards.
 */
#include "chess/app/matchmaking/matching_with_friends_ui.h"
#include "chess/app/matchmaking/matchmaking_ui.h"
#include "chess/app/matchmaking/share_ui.h"
#include "chess/app/scene/parts.h"
#include "chess/app/screens/common_ui.h"
#include "chess/app/screens/main_menu_ui.h"
#include "chess/app/screens/play_a_friend_ui.h"
#include "chess/app/screens/play_online_ui.h"
#include "chess/app/screens/practice_ui.h"
#include "engine/ui/canvas.h"

namespace ReDuzur {
namespace {

namespace anchor = engine::anchor;
using engine::Align;

constexpr float kCardWidth = 960;
const Vec2 kWideButton{760, 164};
/// Where the button that leads on lies on every page.
constexpr float kOnwardY = -600;

/// Eases a page in without moving it, so that a quick finger finds every button where it will stay.
class FadeIn : public Component {
    // Runs each time the page is switched on, so the group already exists from the second time;
    // the alpha is set back before the fade, or a page once faded in would show no easing.
    void OnEnable() override {
        GetObject().GetOrAdd<engine::Group>()->alpha = 0.2f;
        look::FadeTo(GetObject(), 1);
    }
};

/// A screen and the part of it below the top bar, which is at least 1080 x 1600.
template <class Screen>
struct Page {
    Ref<Screen> screen;
    Ref<Object> content;
};

template <class Screen>
Page<Screen> AddPage(Ref<Object> canvas, std::string name, const std::string& title) {
    const Ref<Object> root = look::Layer(canvas, std::move(name));
    // Without the top inset the page would reach under the bar that AddTopBar lays there.
    const Ref<Object> content = look::Layer(look::SafeArea(root), "Content", {.top = look::kHeaderHeight});
    content->Add<FadeIn>();
    // The title covers 630 to 770, so blocks below it have to end under 630; AddMainMenu passes an
    // empty title and draws its own lettering.
    if (!title.empty()) look::Number(content, title, 100).Sized(kCardWidth, 140).At(0, 700).Named("Title");
    return {AddScreen<Screen>(root), content};
}

/// A card with a heading.
Ref<Object> AddSection(Ref<Object> parent, const std::string& heading, float y, float height) {
    const Ref<Object> card = look::Card(parent, "Section", {kCardWidth, height}).At(0, y);
    look::Heading(card, heading).Dock(anchor::kTop, {0, 30});
    return card;
}

Ref<engine::Toggle> AddChoice(Ref<Object> row, const std::string& name, Vec2 size,
                              const engine::Tracked& owner, std::function<void()> onChosen) {
    // The row carries the toggle group, created by the first choice and found again by the later
    // ones, so the choices of one row exclude each other.
    const auto tile = look::ChoiceTile(row, name, "", size, row->GetOrAdd<engine::ToggleGroup>());
    // A change of choice also fires for the tile that goes off, so off is ignored: from Blitz to
    // Normal, onChosen runs once, for Normal.
    tile->Changed.Listen(owner, [onChosen = std::move(onChosen)](bool isOn) {
        if (isOn) onChosen();
    });
    return tile;
}

/// A choice with an icon, a name and a line that explains it.
Ref<engine::Toggle> AddExplainedChoice(Ref<Object> row, const std::string& name, std::string icon,
                                       std::string explanation, const engine::Tracked& owner,
                                       std::function<void()> onChosen) {
    const Ref<engine::Toggle> toggle = AddChoice(row, name, {420, 290}, owner, std::move(onChosen));
    const Ref<Object> tile = toggle->GetObject();
    look::Icon(tile, std::move(icon), 104, look::kGold).At(0, 68);
    look::Heading(tile, name, {380, 70}).At(0, -30);
    look::Caption(tile, std::move(explanation), {390, 52}).At(0, -92);
    return toggle;
}

/// What the two clock rules are called under their names.
struct ClockExplanations {
    std::string blitz;
    std::string normal;
};

/// Returns the toggle of Blitz.
Ref<engine::Toggle> AddClockChoice(Ref<Object> parent, ClockExplanations explanations,
                                   const engine::Tracked& owner, std::function<void(GameMode)> onChosen) {
    // The row sits 45 below the middle to leave room for the heading docked at the top.
    const Ref<Object> row = look::Row(AddSection(parent, "Clock", 350, 470)).At(0, -45);
    // Each toggle gets its own copy of onChosen with the mode bound in; the two explanations are
    // moved out separately.
    const auto blitz = AddExplainedChoice(row, "Blitz", "bolt", std::move(explanations.blitz), owner,
                                          [onChosen] { onChosen(GameMode::Blitz); });
    AddExplainedChoice(row, "Normal", "timer", std::move(explanations.normal), owner,
                       [onChosen] { onChosen(GameMode::Normal); });
    return blitz;
}

/// Returns the toggle of Blitz.
Ref<engine::Toggle> AddBetChoices(Ref<Object> parent, Ref<BetScreen> screen) {
    // A room that nobody joins is played against the computer on the practice clock, so no length is
    // promised.
    const auto blitz = AddClockChoice(parent, {"One clock a game", "A new clock a move"}, *screen,
                                      [screen](GameMode mode) { screen->OnSelectGameMode(mode); });
    // Covers 75 down to -415: 40 under the clock section, which ends at 115, and clear of the
    // onward button, whose top is at -518.
    const Ref<Object> card = AddSection(parent, "Entry fee", -170, 490);
    screen->betAmountText = look::CoinAmount(card, "", {500, 150}).Named("BetAmount").At(0, 25);
    look::IconButton(card, "DecrementBet-Button", "remove", look::kSky, 150).At(-355, 25);
    look::IconButton(card, "IncrementBet-Button", "add", look::kSky, 150).At(355, 25);
    look::Picture(card, "look/trophy", {104, 104}).At(-280, -145);
    look::Body(card, "Winner takes", {320, 70}).At(-55, -145);
    screen->prizeText = look::CoinAmount(card, "", {270, 84}, engine::kClear).Named("Prize").At(225, -145);
    return blitz;
}

void AddOnwardButton(Ref<Object> parent, std::string name, std::string text) {
    look::PrimaryButton(parent, std::move(name), std::move(text), kWideButton).At(0, kOnwardY);
}

PlayerSummary AddTopBar(Ref<Object> canvas) {
    const Ref<Object> root = look::Layer(canvas, "CommonUI");
    const Ref<CommonUI> screen = AddScreen<CommonUI>(root);
    root->SetActive(true);
    const Ref<Object> bar = look::Area(look::SafeArea(root), "Bar", {0, look::kHeaderHeight});
    // The bar was made with no width; stretching it between the two top corners makes it as wide
    // as the safe area.
    engine::BoxOf(bar).Stretch(anchor::kTopLeft, anchor::kTopRight);
    look::IconButton(bar, "Back-Button", "arrow_back").Dock(anchor::kLeft, {28, 0});

    PlayerSummary& summary = screen->summary;
    summary._playerAvatar = KUVSDK::WebAvatar(bar, 120).Dock(anchor::kLeft, {172, 0});
    summary._playerNameText = look::Heading(bar, "", {300, 60})
                                  .TextSize(44)
                                  .Aligned(Align::Left)
                                  .Named("PlayerName")
                                  .Dock(anchor::kLeft, {310, 24});
    look::Caption(bar, "ID", {50, 46}).Aligned(Align::Left).Dock(anchor::kLeft, {310, -28});
    summary._playerIDText = look::Caption(bar, "", {246, 46})
                                .Aligned(Align::Left)
                                .Named("PlayerID")
                                .Dock(anchor::kLeft, {360, -28});
    // On a bar 1080 wide the lives start at 1080 - 314 - 140 = 626, and the name ends at 310 + 300
    // = 610, so there are just 16 to spare for either to grow.
    const auto lives = look::Pill(bar, "", {140, 84}).Named("Lives").Dock(anchor::kRight, {314, 0});
    lives->picture = engine::Sprite("look/heart");
    summary._livesCountText = lives;
    summary._coinsCountText =
        look::CoinAmount(bar, "", {272, 84}).Named("Coins").Dock(anchor::kRight, {28, 0});
    // Returns a copy, so the fields have to be filled before this; the copy's handles still point
    // at the bar's own labels.
    return summary;
}

void AddMainMenu(Ref<Object> canvas, const PlayerSummary& summary) {
    const auto [screen, content] = AddPage<MainMenuUI>(canvas, "MainMenuUI", "");
    screen->summary = summary;
    look::PopInWhenShown(look::Picture(content, "chess/emblem", {920, 548}).At(0, 450));
    look::Number(content, "CHESS", 180).At(0, 70).Tinted(look::kGold);
    // The three buttons are 164 high and 200 apart, which leaves 36 between them; the lowest
    // shares the onward button's place.
    screen->_playOnlineButton =
        look::ColorButton(content, "PlayOnline-Button", "Play Online", look::kGreen, kWideButton, "public")
            .At(0, -200);
    screen->_playAFriendButton =
        look::ColorButton(content, "PlayAFriend-Button", "Play a Friend", look::kSky, kWideButton, "group")
            .At(0, -400);
    look::ColorButton(content, "Practice-Button", "Practice", look::kQuiet, kWideButton, "smart_toy")
        .At(0, kOnwardY);
}

void AddPractice(Ref<Object> canvas) {
    const Page<PracticeUI> page = AddPage<PracticeUI>(canvas, "PracticeUI", "Practice");
    const Ref<PracticeUI> screen = page.screen;
    screen->_blitzGameMode = AddClockChoice(page.content, {"2 minutes a game", "2 minutes a move"}, *screen,
                                            [screen](GameMode mode) { screen->UpdateGameMode(mode); });
    // Three tiles of 270 leave 150 of the card for the gaps and edges.
    const Ref<Object> row = look::Row(AddSection(page.content, "Difficulty", -170, 490)).At(0, -45);
    // The lambda itself may capture by reference, since it runs within this function; the callback
    // it makes outlives the function and copies the handle and the level.
    const auto addLevel = [&](const std::string& name, GameDifficulty level, std::string_view picture) {
        const auto toggle = AddChoice(row, name, {270, 310}, *screen,
                                      [screen, level] { screen->UpdateGameDifficulty(level); });
        look::Picture(toggle->GetObject(), picture, {190, 190}).At(0, 40);
        look::Heading(toggle->GetObject(), name, {250, 70}).TextSize(48).At(0, -102);
        return toggle;
    };
    screen->_easyDifficult = addLevel("Easy", GameDifficulty::Easy, "chess/white_pawn");
    addLevel("Medium", GameDifficulty::Medium, "chess/white_knight");
    addLevel("Hard", GameDifficulty::Hard, "chess/white_queen");
    AddOnwardButton(page.content, "Play-Button", "Play");
}

void AddPlayOnline(Ref<Object> canvas) {
    const auto [screen, content] = AddPage<PlayOnlineUI>(canvas, "PlayOnlineUI", "Play Online");
    screen->blitzGameMode = AddBetChoices(content, screen);
    AddOnwardButton(content, "Next-Button", "Find Opponent");
}

void AddPlayAFriend(Ref<Object> canvas) {
    const Page<PlayAFriendUI> page = AddPage<PlayAFriendUI>(canvas, "PlayAFriendUI", "Play a Friend");
    const Ref<PlayAFriendUI> screen = page.screen;
    // Three areas of this size lie on the same spot in one page. The screen holds a handle to each
    // and has to show one at a time, or their buttons would overlap.
    const Vec2 panelSize{1080, 1600};

    const Ref<Object> mode = screen->modeSelectionScreen =
        look::Area(page.content, "ModeSelection", panelSize);
    look::Picture(mode, "chess/emblem", {740, 440}).At(0, 360);
    const Ref<Object> row = look::Row(AddSection(mode, "Private room", -170, 470)).At(0, -45);
    // The number tells the screen which choice was made: 1 for creating a room, 2 for joining one.
    screen->defaultModeToggle =
        AddExplainedChoice(row, "Create", "add_circle", "Get a code to share", *screen,
                           [screen] { screen->OnRoomOptionsToggleValueChanged(1); });
    AddExplainedChoice(row, "Join", "login", "Use a friend's code", *screen,
                       [screen] { screen->OnRoomOptionsToggleValueChanged(2); });
    AddOnwardButton(mode, "ModeNext-Button", "Next");

    const Ref<Object> create = screen->newMatchScreen = look::Area(page.content, "NewMatch", panelSize);
    // Same blocks as on the Play Online page, with the choices going to this screen instead; the
    // returned Blitz toggle is kept as the default.
    screen->defaultGameTypeToggle = AddBetChoices(create, screen);
    AddOnwardButton(create, "MatchNext-Button", "Create Room");

    const Ref<Object> join = screen->joinMatchScreen = look::Area(page.content, "JoinMatch", panelSize);
    const Ref<Object> card = AddSection(join, "Room code", 330, 510);
    screen->roomCodeInputField = look::TextField(card, "RoomCode-Field", "Five digits", {720, 150}).At(0, 20);
    // Letters and a sixth digit are kept out here, but a shorter entry such as 123 still reaches
    // the screen.
    screen->roomCodeInputField->content = engine::InputField::Content::Digits;
    screen->roomCodeInputField->maxLength = 5;
    look::Body(card, "Your friend has chosen the clock and the entry fee.")
        .At(0, -150)
        .Tinted(look::kMutedText);
    AddOnwardButton(join, "JoinNext-Button", "Join Room");
}

/// The player and the seat opposite.
void AddSeats(Ref<Object> parent, RoomScreen& screen, float y) {
    constexpr float kSeatX = 270;
    constexpr float kDiameter = 270;
    const Ref<Object> card = look::Card(parent, "Seats", {kCardWidth, 500}).At(0, y);
    screen.playerAvatar = KUVSDK::WebAvatar(card, kDiameter, look::kGreen).At(-kSeatX, 45);
    screen.playerName = look::Heading(card, "", {400, 76}).Named("OwnName").At(-kSeatX, -155);
    look::Number(card, "VS", 100).Sized(220, 130).At(0, 45).Tinted(look::kGold);
    screen.opponentAvatar = KUVSDK::WebAvatar(card, kDiameter, look::kAlert).At(kSeatX, 45);
    look::PopInWhenShown(screen.opponentAvatar->GetObject());
    screen.opponentName = look::Heading(card, "", {400, 76}).Named("OpponentName").At(kSeatX, -155);

    // Lies exactly over the opponent's avatar, with a disc of the same 270 to cover it. The screen
    // can switch it through opponentLoading.
    const Ref<Object> waiting = screen.opponentLoading =
        look::Area(card, "Waiting", Vec2{kDiameter}).At(kSeatX, 45);
    look::Picture(waiting, "look/disc", Vec2{kDiameter}).Tinted(look::kWell);
    look::Spinner(waiting, kDiameter);
    look::Icon(waiting, "person_search", 130, look::kMutedText);
    // 200 below the area's middle is 45 - 200 = -155 in the card, the very place of the opponent's
    // name, so the two texts must not show together.
    screen.opponentWaitingText =
        look::Body(waiting, "Waiting...", {400, 76}).At(0, -200).Tinted(look::kMutedText).Named("Waiting");
}

RoomCodePanel AddCodePanel(Ref<Object> parent) {
    const Ref<Object> card = AddSection(parent, "Room code", -200, 470);
    RoomCodePanel panel;
    // The plate spans -415 to 225 and the share button 255 to 415, so the pair is centred on the
    // card with 30 between.
    panel.roomCodeText = look::Heading(look::Plate(card, "CodePlate", {640, 170}).At(-95, 10), "", {600, 150})
                             .TextSize(104)
                             .Named("RoomCode");
    panel.shareButton = look::IconButton(card, "CopyCode-Button", "share", look::kSky, 160).At(335, 10);
    panel.caption = look::Caption(card, RoomCodePanel::kHostCaption, {860, 52}).At(0, -150);
    // The terms take the caption's place at -150 and start hidden; whoever shows them has to hide
    // the caption.
    const auto terms = look::Row(card, {}, 30).Named("RoomTerms").At(0, -150);
    panel.terms = terms;
    panel.clockText = look::Pill(terms, "", {300, 84}, look::kWell, "bolt").Named("RoomClock");
    panel.feeText = look::CoinAmount(terms, "", {300, 84}).Named("RoomFee");
    terms.Hidden();
    const auto play = look::PrimaryButton(parent, "Play-Button", "Play", kWideButton).At(0, kOnwardY);
    panel.startGameButton = play;
    panel.playButtonText = look::CaptionOf(play);
    return panel;
}

void AddRoomScreens(Ref<Object> canvas, const PlayerSummary& summary) {
    const auto random = AddPage<MatchmakingUI>(canvas, "MatchmakingUI", "Finding a Match");
    look::Picture(random.content, "chess/emblem", {740, 440}).At(0, 360);
    AddSeats(random.content, *random.screen, -170);

    const auto friends = AddPage<MatchingWithFriendsUI>(canvas, "MatchingWithFriendsUI", "Private Room");
    // Higher than on the matchmaking page, where they lie at -170: the seats end at 85 here and
    // leave 50 above the code section, which starts at 35.
    AddSeats(friends.content, *friends.screen, 335);
    friends.screen->codePanel = AddCodePanel(friends.content);

    const auto share = AddPage<ShareUI>(canvas, "ShareUI", "Invite a Friend");
    look::Picture(share.content, "chess/emblem", {740, 440}).At(0, 340);
    // Each call builds a panel of its own, so this page and the private room have separate code
    // labels and Play buttons.
    share.screen->codePanel = AddCodePanel(share.content);
    share.screen->summary = summary;
}

}  // namespace

void AddMenuScreens(Ref<Object> canvas) {
    // The bar is always above the menus, so those that show the player use its labels.
    const PlayerSummary summary = AddTopBar(canvas);
    AddMainMenu(canvas, summary);
    AddPractice(canvas);
    AddPlayOnline(canvas);
    AddPlayAFriend(canvas);
    AddRoomScreens(canvas, summary);
}

}  // namespace ReDuzur
