/*
 * Lays out the random and the private waiting room and hands their widgets to the screens that
 * drive them. AddSeats builds what both share: the player's bar, a card for the player and one for
 * each of the screen's slots. The order of the cards matters, because WaitingRoomScreen finds them
 * by index: playersObjects[0] is the player's own and playersObjects[1 + i] belongs to slots[i].
 * Each room then adds its own texts and buttons.
 */
#include "ludo/screens/game_loading_screen.h"
#include "ludo/screens/match_making_screen.h"
#include "ludo/screens/scene/parts.h"
#include "sdk/ui/web_image.h"

namespace qo::ludo::ui::scene {
namespace {

const Vec2 kSeatSize{468, 390};
constexpr float kPictureSide = 232;
// Shared by the avatars, the disc, the person icon and the spinner, so that a picture appears
// exactly where the placeholder was.
constexpr float kPictureLift = 44;

/// A seat's card, with `name` set to the label under its picture.
Ref<Object> SeatCard(Ref<Object> seats, int seat, Ref<Label>& name) {
    const Ref<Object> card = look::Card(seats, fmt::format("Seat {}", seat), kSeatSize);
    name = look::Heading(card, "", {kSeatSize.x - 48, 72}).TextSize(48).Dock(anchor::kBottom, {0, 30});
    return card;
}

Ref<Object> EmptySeat(Ref<Object> card, const char* text) {
    // One layer holds the whole placeholder, so that WaitingRoomScreen can show or hide disc,
    // icon, spinner and caption together through `searching`.
    const Ref<Object> searching = look::Layer(card, "Searching");
    look::Picture(searching, "look/disc", Vec2{kPictureSide}).At(0, kPictureLift).Tinted(look::kWell);
    look::Icon(searching, "person", 132, look::kQuiet).At(0, kPictureLift);
    look::Spinner(searching, kPictureSide).At(0, kPictureLift);
    // Has the same box and dock as the name label in SeatCard, 420 wide (468 - 48). The two share
    // the space because Vacate empties the name whenever it shows this layer.
    look::Caption(searching, text, {kSeatSize.x - 48, 72}).TextSize(40).Dock(anchor::kBottom, {0, 30});
    return searching;
}

/// Fills in what both rooms have, and gives the strip about the player.
PlayerBar AddSeats(const look::PageParts& page, WaitingRoomScreen& screen, float seatsY,
                   const char* emptyText) {
    const PlayerBar bar = AddPlayerBar(page.content);
    screen.profilePicture = bar.picture;
    screen._topHudPlayerName = bar.name;
    screen._topHudPlayerId = bar.id;
    screen._topHudCoinCount = bar.coins;

    const Ref<Object> seats = look::Grid(page.content, 2, {}, 48).At(0, seatsY);
    // The player's own card must come first: the next statement puts the avatar on
    // playersObjects[0], and the slots count on from it.
    screen.playersObjects = {SeatCard(seats, 1, screen.playerName)};
    screen.playerAvatar =
        KUVSDK::WebAvatar(screen.playersObjects[0], kPictureSide, look::kGold).At(0, kPictureLift);
    for (WaitingRoomScreen::Slot& slot : screen.slots) {
        // The size is read before this card is pushed. For the first slot it is 1, which gives
        // "Seat 2", and the card then lands at index 1.
        const Ref<Object> card =
            SeatCard(seats, static_cast<int>(screen.playersObjects.size()) + 1, slot.name);
        slot.searching = EmptySeat(card, emptyText);
        slot.picture = KUVSDK::WebAvatar(card, kPictureSide).At(0, kPictureLift);
        screen.playersObjects.push_back(card);
    }

    // Takes the same offset as the grid, so the badge moves with the seats: 80 in the random room,
    // -95 in the private one.
    const Ref<Object> versus = look::Picture(page.content, "ludo/versus", Vec2{190}).At(0, seatsY);
    look::Number(versus, "VS", 68).Sized(150, 100);
    return bar;
}

void AddRandomRoom(const Stage& stage) {
    const look::PageParts page = stage.Page("Play Online");
    page.back.Hidden();
    const auto screen = stage.Adopt<GameLoadingScreen>(page.root);
    // AddSeats returns the bar so that each room can decide about the lives: this one keeps the
    // label, the private room hides it.
    screen->_topHudPlayerLives = AddSeats(page, *screen, 80, "Searching...").lives;
    screen->statusText = look::Heading(page.content, "", {kInnerWidth, 80}).Named("Status").At(0, -450);
    screen->exitButton =
        look::AlertButton(page.content, "Button-Exit", "Cancel").Dock(anchor::kBottom, {0, kHintHeight});
}

void AddPrivateRoom(const Stage& stage) {
    const look::PageParts page = stage.Page("Private Room");
    const auto screen = stage.Adopt<MatchMakingScreen>(page.root);
    AddSeats(page, *screen, -95, "Waiting...").lives->GetObject().SetActive(false);

    const Ref<Object> card = look::Card(page.content, "Invitation", {kCardWidth, 320}).At(0, 505);
    look::Caption(card, "Room code", {600, 52}).TextSize(40).At(-150, 112);
    screen->roomCodeText = look::Number(card, "", 104).Named("RoomCode").Tinted(look::kGold).At(-150, 26);
    screen->shareButton = look::ColorButton(card, "Button-Share", "Share", look::kSky, {290, 132}, "share")
                              .Dock(anchor::kRight, {40, 40});
    // The whole width, since it names the prize as well as the fee.
    screen->termsText = look::Caption(card, "", {kInnerWidth, 56}).Named("Terms").TextSize(40).At(0, -108);

    // The start button has a layer of its own, which the screen also gets, so that the group can
    // be switched by one reference.
    screen->buttonGroup = look::Layer(page.content, "HostButtons");
    screen->startGameButton = StartButton(screen->buttonGroup, "Start");
}

}  // namespace

void AddWaitingRooms(const Stage& stage) {
    AddRandomRoom(stage);
    AddPrivateRoom(stage);
}

}  // namespace qo::ludo::ui::scene
