/*
 * Builds the four pages on which a game is set up before it starts. SetupPage makes the frame with
 * its start button and a column, and each page fills that column with sections from the shared
 * helpers. Choices report to the screen through callbacks, and each leaves its first toggle in the
 * screen's defaultToggles. The two pages with an entry fee share AddStakes.
 */
#include "ludo/screens/offline_setup_screens.h"
#include "ludo/screens/online_setup_screens.h"
#include "ludo/screens/scene/parts.h"

namespace qo::ludo::ui::scene {
namespace {

using engine::Toggle;
using Toggles = engine::Refs<Toggle>;

constexpr float kHeadingHeight = 84;
constexpr float kSectionFoot = 28;
constexpr float kSectionGap = 20;
/// Two lines of a caption, and the gap above them.
constexpr float kModeTextHeight = 92;
constexpr int kLongestName = 14;
constexpr int kCodeDigits = 5;

// The first is the name of the toggle's object, the second what the player reads.
struct Option {
    std::string toggleName;
    std::string text;
};

/// A page with a start button, and the column for its sections.
template <class T>
std::pair<Ref<T>, Ref<Object>> SetupPage(const Stage& stage, std::string title, std::string startText) {
    const look::PageParts page = stage.Page(std::move(title));
    StartButton(page.content, std::move(startText));
    // The start button is 160 high and stands 140 above the foot, so it ends at 300; the column
    // stops 20 above that.
    const auto sections = look::Column(page.content, {}, kSectionGap).Fill({.bottom = 320, .top = 8});
    sections->gravity = anchor::kTop;
    return {stage.Adopt<T>(page.root), sections};
}

/// A card with a heading; gives the area below that.
Ref<Object> Section(Ref<Object> column, std::string heading, float height = look::kTouchSize) {
    // The card is 84 + 28 = 112 higher than the area asked for: 200 for the room code gives 312.
    const Ref<Object> card =
        look::Card(column, heading, {kCardWidth, kHeadingHeight + height + kSectionFoot});
    look::Caption(card, std::move(heading)).TextSize(40).Dock(anchor::kTop, {0, 18});
    return look::Area(card, "Body", {kInnerWidth, height}).Dock(anchor::kBottom, {0, kSectionFoot});
}

/// One of `options` is on, at first the first, at the top of `body`. `choose` gets its place, from 0.
Toggles ChoiceIn(Ref<Object> body, const std::vector<Option>& options, Ref<SetupScreen> screen,
                 std::function<void(int)> choose) {
    std::vector<std::string> texts;
    for (const Option& option : options) texts.push_back(option.text);
    const auto bar =
        look::Segments(body, "Options", texts, {kInnerWidth, look::kTouchSize}).Dock(anchor::kTop);
    // Segments is given just the texts, so the names are set afterwards. Toggle i belongs to
    // option i.
    for (size_t i = 0; i < options.size(); ++i) bar->toggles[i]->GetObject().SetName(options[i].toggleName);
    bar->Changed.Listen(*screen, std::move(choose));
    // Takes the first toggle, so `options` must not be empty.
    screen->defaultToggles.push_back(bar->toggles.front());
    return bar->toggles;
}

Toggles Choice(Ref<Object> column, std::string heading, const std::vector<Option>& options,
               Ref<SetupScreen> screen, std::function<void(int)> choose) {
    return ChoiceIn(Section(column, std::move(heading)), options, screen, std::move(choose));
}

// The screen gets the place plus one, not the number of players. With {2, 4}, four players are
// reported as 2; with {2, 3, 4} they are reported as 3.
Toggles PlayerCountChoice(Ref<Object> column, Ref<SetupScreen> screen, std::initializer_list<int> counts) {
    std::vector<Option> options;
    for (const int count : counts)
        options.push_back({fmt::format("Toggle-{}Players", count), fmt::format("{} Players", count)});
    return Choice(column, "Players", options, screen,
                  [screen](int index) { screen->OnSelectGameType(index + 1); });
}

/// With a line under it that tells what the chosen mode plays like.
Toggles ModeChoice(Ref<Object> column, Ref<SetupScreen> screen) {
    // The extra 92 make room for the text at the bottom, below the toggles at the top.
    const Ref<Object> body = Section(column, "Game mode", look::kTouchSize + kModeTextHeight);
    const Toggles toggles = ChoiceIn(body, {{"Toggle-Normal", "Normal"}, {"Toggle-Sling", "Sling"}}, screen,
                                     [screen](int index) { screen->OnSelectGameMode(index + 1); });
    screen->gameModeText =
        look::Caption(body, "", {kInnerWidth, kModeTextHeight}).Named("GameModeText").Dock(anchor::kBottom);
    return toggles;
}

void ColorChoice(Ref<Object> column, Ref<SetupScreen> screen) {
    const Vec2 tileSize{209, 184};
    // Four tiles take 4 x 209 = 836 of the section's 920, which leaves 84 for the gaps between
    // them.
    const Ref<Object> row = look::Row(Section(column, "Your colour", tileSize.y));
    // All the tiles join this group, which ties them together as one choice.
    const auto group = row->Add<engine::ToggleGroup>();
    // The cast needs PlayerColors to run from 0 without gaps up to kColorCount.
    for (int id = 0; id < gameplay::kColorCount; ++id) {
        const auto color = static_cast<gameplay::PlayerColors>(id);
        const auto tile = look::ChoiceTile(row, fmt::format("Toggle-{}", NameOf(color)), "", tileSize, group);
        look::Picture(tile, PawnPictureName(color), Vec2{150});
        // Changed also reports the tile that goes off. Without the test, that tile could set the
        // colour just left again.
        tile->Changed.Listen(*screen, [screen, id](bool on) {
            if (on) screen->OnSelectColor(id);
        });
        if (id == 0) screen->defaultToggles.push_back(tile);
    }
}

void AddStakes(Ref<Object> column, Ref<PaidSetupScreen> screen) {
    const Toggles counts = PlayerCountChoice(column, screen, {2, 4});
    // The places follow the list {2, 4} above, so a change there has to be made here too.
    screen->_twoPlayersToggle = counts[0];
    screen->_fourPlayersToggle = counts[1];

    const Ref<Object> fee = Section(column, "Entry fee");
    look::IconButton(fee, "Button-Minus", "remove").Dock(anchor::kLeft);
    look::IconButton(fee, "Button-Plus", "add").Dock(anchor::kRight);
    screen->betAmountText = look::CoinAmount(fee, "", {648, 100}).Named("Fee").TextSize(44);

    const Toggles modes = ModeChoice(column, screen);
    screen->_normalModeToggle = modes[0];
    screen->_slingModeToggle = modes[1];
}

void AddPlayOnline(const Stage& stage) {
    const auto [screen, column] = SetupPage<PlayOnlineScreen>(stage, "Play Online", "Find a game");
    AddStakes(column, screen);
    ColorChoice(column, screen);
}

void AddPlayWithFriends(const Stage& stage) {
    const auto [screen, column] = SetupPage<PlayWithFriendsScreen>(stage, "With Friends", "Continue");
    // The screen gets 1 for Create and 2 for Join. The callback outlives this function, so it
    // holds its own copy of the Ref.
    Choice(column, "Private room", {{"Toggle-Create", "Create"}, {"Toggle-Join", "Join"}}, screen,
           [screen = screen](int index) { screen->OnSelectRoomOptions(index + 1); });

    const Ref<Object> code = Section(column, "Room code", 200);
    // Section returns the body, so its parent is the whole card with the heading. The screen thus
    // holds the complete section.
    screen->_codeEntry = code->Parent();
    screen->roomCodeInputField =
        look::TextField(code, "Input-RoomCode", "Five digits", {kInnerWidth, look::kTouchSize})
            .Dock(anchor::kTop);
    screen->roomCodeInputField->content = engine::InputField::Content::Digits;
    // Has to agree with the "Five digits" shown in the empty field.
    screen->roomCodeInputField->maxLength = kCodeDigits;
    screen->errorMessageText = ErrorLine(code).Dock(anchor::kBottom);

    // An inner column that holds the player count, fee and mode as one unit, with the same gap as
    // the outer one. The colour choice stays outside it.
    screen->_gameModeSelection = look::Column(column, {}, kSectionGap);
    AddStakes(screen->_gameModeSelection, screen);
    ColorChoice(column, screen);
}

void AddVsComputer(const Stage& stage) {
    const auto [screen, column] = SetupPage<VsComputerScreen>(stage, "Vs Computer", "Play");
    PlayerCountChoice(column, screen, {2, 4});
    // Here the place is passed on as it is: 0 for Easy, 1 for Medium and 2 for Hard, unlike the
    // other choices, which count from 1.
    Choice(column, "Level", {{"Toggle-Easy", "Easy"}, {"Toggle-Medium", "Medium"}, {"Toggle-Hard", "Hard"}},
           screen, [screen = screen](int index) { screen->OnBotTypeChanged(index); });
    ModeChoice(column, screen);
    ColorChoice(column, screen);
}

void AddPassAndPlay(const Stage& stage) {
    const auto [screen, column] = SetupPage<PassAndPlayScreen>(stage, "Pass & Play", "Play");
    PlayerCountChoice(column, screen, {2, 3, 4});
    ModeChoice(column, screen);
    // Seats count from 1 in names and texts, but the three lists filled below count from 0: seat 1
    // is entry 0 in each. They must grow together, or rows, pawns and names no longer match.
    for (int seat = 1; seat <= gameplay::kColorCount; ++seat) {
        const Ref<Object> row = look::Card(column, fmt::format("Seat {}", seat), {kCardWidth, 176});
        const auto name = look::TextField(row, fmt::format("Input-Player{}", seat),
                                          fmt::format("Player {}", seat), {780, look::kTouchSize});
        // The field starts at 984 - 32 - 780 = 172, and the pawn ends at 22 + 136 = 158, so 14 lie
        // between them.
        name.Dock(anchor::kRight, {32, 0})->maxLength = kLongestName;
        screen->playersTypes.push_back(row);
        screen->pawnPictures.push_back(look::Picture(row, "", Vec2{136}).Dock(anchor::kLeft, {22, 0}));
        screen->players.push_back(name);
    }
}

}  // namespace

void AddSetupPages(const Stage& stage) {
    AddPlayOnline(stage);
    AddPlayWithFriends(stage);
    AddVsComputer(stage);
    AddPassAndPlay(stage);
}

}  // namespace qo::ludo::ui::scene
