/*
 * Builds the player's own profile, the opponent's profile and the page for choosing an avatar.
 * Both profiles get their content from AddProfile, which binds the labels to the ProfileScreen it
 * is given; the player's own then adds a ninth statistic and two edit buttons. The avatar page
 * holds an empty grid and a template from which its entries are made.
 */
#include "ludo/screens/avatar_screen.h"
#include "ludo/screens/profile_screens.h"
#include "ludo/screens/scene/parts.h"

namespace qo::ludo::ui::scene {
namespace {

const Vec2 kProfileSize{kCardWidth, 1440};

Ref<Label> Statistic(Ref<Object> line, std::string caption) {
    // The caption is copied here as the tile's name and moved only further down, where it becomes
    // the text; moving it here would leave that text empty.
    const Ref<Object> tile = look::Plate(line, caption, {292, 196}, look::kTile);
    const auto value = look::Heading(tile, "0", {268, 80}).TextSize(60).At(0, 30);
    look::Caption(tile, std::move(caption), {276, 52}).At(0, -46);
    return value;
}

/// Tiles of statistics, three to a line; a shorter last line stands in the middle.
class StatisticTiles {
public:
    // Eight or nine tiles make three lines, 3 x 196 + 2 x 22 = 632 high. Centred 364 above the
    // card's foot, they reach from 48 to 680.
    explicit StatisticTiles(Ref<Object> card)
        : lines_(look::Column(card, {}, kTileGap).At(anchor::kBottom, {0, 364})) {}

    Ref<Label> Add(std::string caption) {
        // A new line starts when the count so far is 0, 3 or 6. The ninth tile finds a count of 8
        // and joins the third line.
        if (count_++ % kPerLine == 0) line_ = look::Row(lines_, {}, kTileGap);
        return Statistic(line_, std::move(caption));
    }

private:
    static constexpr int kPerLine = 3;
    static constexpr float kTileGap = 22;

    Ref<Object> lines_;
    // The line being filled; empty until the first Add. A copy of this class shares the lines but
    // counts on its own, so add through one object only.
    Ref<Object> line_;
    int count_ = 0;
};

/// Fills a card of kProfileSize, and gives its statistics, to which more may be added.
StatisticTiles AddProfile(Ref<Object> card, ProfileScreen& screen) {
    screen.profilePicture = look::Avatar(card, 300, look::kGold).Dock(anchor::kTop, {0, 48});
    screen.playerName =
        look::Title(card, "").Named("ProfileName").Sized(640, 100).Dock(anchor::kTop, {0, 364});

    const Ref<Object> progress = look::Area(card, "Progress", {kInnerWidth, 80}).Dock(anchor::kTop, {0, 496});
    screen.progressBar = look::ProgressBar(progress, {kInnerWidth - 60, 60}, look::kSky);
    look::Picture(progress, "look/star", Vec2{104}).Dock(anchor::kLeft, {-8, 4});
    screen.xpText = look::Number(progress, "", 40).Named("Xp").Sized(600, 60);

    const Ref<Object> purse = look::Row(card).At(anchor::kTop, {0, -654});
    screen.coinsCountText = look::CoinAmount(purse, "0", {340, 84});
    // The same widget as for coins, with another tint and its picture swapped on the next line.
    const auto crystals = look::CoinAmount(purse, "0", {340, 84}).Tinted(look::kSky.Lighter(0.4f));
    crystals->picture = engine::Sprite("ludo/crystal");
    screen.crystalsCountText = crystals;

    StatisticTiles tiles(card);
    screen.totalGamesText = tiles.Add("Games");
    screen.totalWinsText = tiles.Add("Wins");
    screen.winRateText = tiles.Add("Win rate");
    screen.killCountText = tiles.Add("Kills");
    screen.totalEventText = tiles.Add("Events");
    screen.eventWinsText = tiles.Add("Event wins");
    screen.twoPlayerWinsText = tiles.Add("2-player wins");
    screen.fourPlayerWinsText = tiles.Add("4-player wins");
    return tiles;
}

void AddPlayerProfile(const Stage& stage) {
    const look::PageParts page = stage.Page("Profile");
    const auto screen = stage.Adopt<PlayerProfileScreen>(page.root);
    const Ref<Object> card = look::Card(page.content, "Card", kProfileSize).Dock(anchor::kTop, {0, 24});
    StatisticTiles tiles = AddProfile(card, *screen);
    screen->threePlayerWinsText = tiles.Add("3-player wins");
    // The 3-player tile was added last, after the 4-player one. Moving the latter to the end of
    // its line gives the order 2, 3, 4. This relies on Statistic placing the value straight on its
    // tile.
    screen->fourPlayerWinsText->GetObject().Parent()->MoveToFront();
    // On the lower right of the avatar, which spans 150 to either side of the middle and from 48
    // to 348 below the top.
    look::IconButton(card, "Button-EditAvatar", "photo_camera", look::kSky).At(anchor::kTop, {150, -290});
    screen->editNameButton = look::IconButton(card, "Button-EditName", "edit").At(anchor::kTop, {392, -414});
}

// Builds one entry on the bare object it is given. AddAvatarPage does not call it but stores it in
// the template.
void BuildAvatarEntry(Ref<Object> root) {
    engine::BoxOf(root).SetSize({232, 356});
    look::Card(root, "Card", {232, 356}).Fill();
    // This is the entry's component; look::Avatar below makes just the picture.
    const auto entry = root->Add<Avatar>();
    entry->avatarImage = look::Avatar(root, 192).Dock(anchor::kTop, {0, 18});
    const auto button = look::QuietButton(root, "Button-Avatar", "Select", {212, look::kTouchSize})
                            .Dock(anchor::kBottom, {0, 12});
    button.OnClick(*entry, [entry] { entry->OnClickAvatar(); });
    NeedsNetwork(button);
    entry->selectText = look::CaptionOf(button);
    entry->selectText->style.size = 38;
    entry->selectText->GetBox().Fill();
}

void AddAvatarPage(const Stage& stage) {
    const look::PageParts page = stage.Page("Choose Avatar");
    const auto screen = stage.Adopt<AvatarScreen>(page.root);
    look::Sunburst(page.content, 520, look::kGold.WithAlpha(0.4f)).At(anchor::kTop, {0, -200});
    screen->profilePicture = look::Avatar(page.content, 320, look::kGold).At(anchor::kTop, {0, -200});
    // Four entries of 232 with three gaps of 20 come to 988 across, so a wider entry needs fewer
    // columns.
    screen->avatarPanel = look::Grid(page.content, 4, {}, 20).At(anchor::kTop, {0, -990});
    screen->entryTemplate = {"AvatarEntry", BuildAvatarEntry};
}

}  // namespace

void AddOwnProfilePages(const Stage& stage) {
    AddPlayerProfile(stage);
    AddAvatarPage(stage);
}

void AddOpponentProfile(const Stage& stage) {
    const look::ModalParts dialog = stage.Modal(kProfileSize);
    // The returned tiles are dropped, so this profile keeps eight statistics, with two on its last
    // line.
    AddProfile(dialog.card, *stage.Adopt<OpponentProfileScreen>(dialog.root));
    look::CloseButton(dialog.card).Named("Button-Back");
}

}  // namespace qo::ludo::ui::scene
