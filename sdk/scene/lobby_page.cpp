/*
 * Builds the matchmaking page for one orientation: the local player on one side, and on the other
 * either a search display or the opponents found. These are two separate layers over the same
 * place, so KUVMatchmakingUI can change state by showing one and hiding the other. Title, versus
 * picture and leave button belong to the panel itself and stay through both states.
 */
#include "framework/look/look.h"
#include "sdk/scene/pages.h"
#include "sdk/ui/kuv_matchmaking_ui.h"
#include "sdk/ui/localize_text.h"

namespace KUVSDK {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;

constexpr float kAvatarSize = 300;
constexpr float kFurtherAvatarSize = 130;
/// Seats for the second to the fourth opponent of a battle of five.
constexpr int kFurtherSeats = 3;

// The seat is 110 wider than the avatar to give the name room. The name's centre lies 48 below the
// avatar's lower edge: at -198 for an avatar of 300, at -113 for one of 130.
Ref<PlayerUI> AddSeat(Ref<Object> parent, Vec2 place, float avatarSize, engine::Color ring) {
    const float width = avatarSize + 110;
    const auto seat = look::Area(parent, "Seat", {width, avatarSize}).At(place.x, place.y);
    const auto player = seat->Add<PlayerUI>();
    player->profileImage = WebAvatar(seat, avatarSize, ring);
    player->playerName = look::Heading(seat, "", {width, 76}).At(0, -avatarSize / 2 - 48);
    // Seats smaller than the main one get the smaller text, as their names have only 240 of width.
    if (avatarSize < kAvatarSize) player->playerName->style.size = look::kCaptionTextSize;
    look::PopInWhenShown(seat);
    return player;
}

// The unknown player takes the same seat as the first opponent, so the real avatar later appears
// exactly where the search was shown.
void AddSearch(KUVMatchmakingUI& lobby, Ref<Object> parent, Vec2 seat, float statusHeight) {
    const auto search = look::Layer(parent, "Searching");
    lobby.opponentAvatarAnim = search;
    const auto unknown = look::Picture(search, "sdk/unknown_player", Vec2{kAvatarSize}).At(seat.x, seat.y);
    look::Pulse(unknown);
    Localize(look::Heading(search, "", {960, 90}).At(0, statusHeight),
             {"Finding an opponent...", "جارٍ البحث عن منافس..."});
}

}  // namespace

void pages::AddLobby(const Copy& copy, const GamePresentation& game) {
    const auto [holder, panel] = AddFrame(copy, "Lobby");
    const auto lobby = holder->Add<KUVMatchmakingUI>();
    lobby->UIPanel = panel;
    lobby->speed = -12;

    // Positions are for portrait first, then landscape. The bare braces work because Copy has an
    // overload of Either for Vec2; a template could not deduce a type from them.
    const Vec2 seat = copy.Either({300, 60}, {440, 80});
    const float statusHeight = copy.Either(-330, -230);
    const float belowHeight = copy.Either(-540, -390);
    lobby->rotatorBg =
        look::Picture(panel, "look/rays", Vec2{1400}).At(0, seat.y).Tinted(game.accent.WithAlpha(0.3f));
    // Only portrait has the height for the emblem above the title.
    if (copy.orientation == engine::Orientation::Portrait)
        look::Picture(panel, game.logo, {300, 300}).At(0, 660);
    Localize(look::Number(panel, "", 88).Sized(900, 140).At(0, 420), game.title);

    lobby->localPlayer = AddSeat(panel, {-seat.x, seat.y}, kAvatarSize, look::kSky);
    look::Picture(panel, "sdk/versus", Vec2{copy.Either(250.0f, 330.0f)}).At(0, seat.y);

    AddSearch(*lobby, panel, seat, statusHeight);
    // A child of the search layer, so the clock disappears with it. AddSearch must run first, as
    // it sets opponentAvatarAnim.
    const auto clock = look::Area(lobby->opponentAvatarAnim, "Clock", {190, 190}).At(0, belowHeight);
    lobby->timerBadge = look::Picture(clock, "sdk/timer_badge", {190, 190});
    // Starts from the component's own figure, so the label is right before the first tick.
    lobby->timer =
        look::Number(clock, std::to_string(lobby->matchMakingTimer), 76).Named("LobbyTimer").Sized(140, 110);

    const auto found = look::Layer(panel, "Opponents").Hidden();
    lobby->opponentAvatar = found;
    // The order matters: entry 0 is the main opponent, entries 1 to 3 the small seats.
    lobby->remotePlayers.push_back(AddSeat(found, seat, kAvatarSize, look::kAlert));
    for (int i = 0; i < kFurtherSeats; ++i) {
        // The centres are at -280, 0 and 280; seats of 240 leave gaps of 40. In portrait the row
        // is at -510, where the clock was at -540.
        const Vec2 place{280.0f * static_cast<float>(i - 1), belowHeight + 30};
        lobby->remotePlayers.push_back(AddSeat(found, place, kFurtherAvatarSize, look::kAlert));
    }
    Localize(look::Heading(found, "", {960, 90}).At(0, statusHeight).Tinted(look::kGreen),
             {"Get ready!", "استعد!"});

    // On the panel rather than a layer, so a player can leave during the search and after it.
    lobby->exitBtn = look::IconButton(look::SafeArea(panel), "Button-Leave", "close")
                         .Dock(look::anchor::kTopLeft, Vec2{look::kMargin})
                         .OnClick(*lobby, [lobby] { lobby->Quit(); });
}

}  // namespace KUVSDK
