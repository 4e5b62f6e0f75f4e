/*
 * Runs what both waiting rooms have in common, from connecting to the relay to opening the table.
 * Enabling the screen subscribes it to the relay's events, and disabling it ends the
 * subscriptions. Players reported by the relay are placed in slots; AnnounceStart sends the start
 * event, and OnMatchMakingDone checks the player's seat, takes the fee and opens the table.
 * Failures show a popup, and closing it leaves the room for the main menu. The fee, the mode and
 * the player's identity travel between GameManager and the relay's property tables.
 */
#include "ludo/screens/waiting_room_screen.h"

#include "engine/device/device.h"
#include "framework/look/motion.h"
#include "framework/look/sounds.h"
#include "ludo/gameplay/rules/global_constants.h"
#include "ludo/net/relay_gameplay_manager.h"
#include "ludo/screens/main_menu_screen.h"
#include "ludo/screens/open_table.h"
#include "ludo/screens/own_picture.h"
#include "ludo/session/avatar_controller.h"
#include "ludo/session/coin_manager.h"

namespace qo::ludo::ui {
namespace {

using namespace gameplay::GlobalConstants;
using game::GameManager;
using networking::RelayGameplayManager;
using networking::RelayManager;
using utilityScripts::MyGameMode;

/// For a player who has not stated an avatar or an account.
constexpr int kUnstatedId = 1;

// True if the order is long enough for a table, no longer than there are colours, and lists
// `actor` exactly once. For actor 7, [4, 7] passes, while [7] is too short and [7, 7] names the
// actor twice.
bool HasSeat(const wire::IntArray& turnOrder, int actor) {
    const bool isTable = turnOrder.size() >= 2 && turnOrder.size() <= gameplay::kColorCount;
    return isTable && std::ranges::count(turnOrder, actor) == 1;
}

}  // namespace

RelayManager& WaitingRoomScreen::Relay() {
    return *RelayManager::Instance();
}

void WaitingRoomScreen::OnEnable() {
    // The screen is reused for later rooms; a flag left at true would make AnnounceStart or
    // OnMatchMakingDone return at once in the next one.
    hasAnnouncedStart_ = isMatchMade_ = false;
    RegisterToRelayNetworkEvents();
}

void WaitingRoomScreen::RegisterToRelayNetworkEvents() {
    // A new owner replaces any earlier one and so ends its subscriptions, which keeps an event
    // from being handled twice after a second registration.
    const engine::Tracked& owner = subscriber_.emplace();
    RelayManager::onConnectToRelayEvent.Listen(owner, [this] { OnConnectRelay(); });
    RelayManager::onJoinRoomSuccessfulEvent.Listen(owner, [this] { OnJoinRoomSucessful(); });
    RelayManager::onPlayerLeftRelayEvent.Listen(
        owner, std::bind_front(&WaitingRoomScreen::OnPlayerLeftRelayEvent, this));
    RelayManager::onPlayerPropertiesUpdateRelayEvent.Listen(
        owner, [this](int actor) { UpdateDisplayForAvatar(actor); });
    RelayManager::onDisconnectedFromRelayEvent.Listen(owner, [this](engine::DisconnectCause cause) {
        // Connect and ExitMatchMaking disconnect on purpose; that cause is left out so that the
        // player's own leaving does not show an error.
        if (cause != engine::DisconnectCause::ByClient) ShowFailure(kNetworkError);
    });
    // It hears the room only once it exists.
    RelayGameplayManager::Instance();
    RelayGameplayManager::onMatchMakingDone.Listen(owner, [this](int actor) { OnMatchMakingDone(actor); });
    CoinManager::Instance()->OnCoinsAmountChanges.Listen(
        owner, [this](CoinManager::Coins amount) { _topHudCoinCount->SetText(CoinManager::ToText(amount)); });
}

void WaitingRoomScreen::OnDisable() {
    UnRegisterToRelayNetworkEvents();
}

void WaitingRoomScreen::UnRegisterToRelayNetworkEvents() {
    // Destroying the owner ends whatever was subscribed with it, so a new Listen call has to be
    // given the same owner.
    subscriber_.reset();
}

void WaitingRoomScreen::OnFrame() {
    if (!engine::Device::IsReachable()) ShowFailure(kNetworkError);
}

void WaitingRoomScreen::ShowSeats(int seatCount) {
    Screen::Activate();
    const GameManager& session = *GameManager::Instance();
    _topHudPlayerName->SetText(session.nameMy);
    _topHudPlayerId->SetText(fmt::format("Player Id : {}", session.userID));
    _topHudCoinCount->SetText(CoinManager::ToText(CoinManager::Instance()->GetCoinsAmount()));
    playerName->SetText(session.nameMy);
    ShowOwnPicture(playerAvatar);
    ShowOwnPicture(profilePicture);
    // With a seatCount of 2, cards 0 (the player's own) and 1 stay on and the rest go off.
    // ShowOpponent can switch one on again.
    for (int seat = 0; seat < std::ssize(playersObjects); ++seat)
        playersObjects[seat]->SetActive(seat < seatCount);
    // Removes opponents left over from the previous room.
    for (Slot& slot : slots) Vacate(slot);
}

void WaitingRoomScreen::Connect() {
    // The last game's room may still be on its way out.
    if (Relay().IsInRoom()) Relay().LeaveRoomAndDisconnect();
    Relay().Connect();
}

wire::Table WaitingRoomScreen::RoomTerms() {
    const GameManager& session = *GameManager::Instance();
    return {{BetAmountStr, session.betAmount},
            {BetIndexStr, session.betIndex},
            {GameModeStr, static_cast<int>(session.gameTypeData.gameMode)}};
}

void WaitingRoomScreen::AdoptRoomTerms() {
    GameManager& session = *GameManager::Instance();
    // Needs a joined room, since the properties are dereferenced without a test. A missing fee
    // entry keeps the session's own value. A missing mode is read as 0, which is neither Normal
    // nor Sling, so the session's mode stays too.
    const wire::Table& terms = *Relay().GetRoomCustomProperties();
    session.roomID = Relay().RoomName();
    session.ChooseFee(wire::FindOr(terms, BetIndexStr, session.betIndex),
                      wire::FindOr(terms, BetAmountStr, session.betAmount));
    const MyGameMode mode{wire::FindOr(terms, GameModeStr, 0)};
    if (mode == MyGameMode::Normal || mode == MyGameMode::Sling) session.gameTypeData.gameMode = mode;
}

void WaitingRoomScreen::TakeSeat() {
    GameManager& session = *GameManager::Instance();
    // The name is always published, the rest only if the player's info exists. Whoever reads the
    // table fills in kUnstatedId for a missing avatar or account.
    wire::Table properties{{PlayerNameStr, session.nameMy}};
    if (const networking::UserPtr& player = session.myPlayerInfo) {
        properties[AvatarIdStr] = player->AvatarId();
        properties[ColorStr] = static_cast<wire::Byte>(player->PlayerColor);
        properties[AccountIdStr] = player->UserId();
    } else {
        engine::Log::Info("player info null");
    }
    Relay().SetPlayerProperties(properties);
    // Shows those who were in the room already; later arrivals come in through the property update
    // event.
    for (const int actor : Relay().GetActiveRealPlayersActorNumbers()) UpdateDisplayForAvatar(actor);
    // Relies on the roomID that AdoptRoomTerms stores, so the terms have to be adopted first.
    session.CreateVoiceRoom(session.roomID);
}

void WaitingRoomScreen::UpdateDisplayForAvatar(int actor) {
    const engine::RoomPlayer* player = Relay().Client().FindPlayer(actor);
    // The player's own actor is skipped because it has the first card and takes up no slot.
    if (!player || player->inactive || actor == Relay().CurrentPlayerActorNo()) return;
    const wire::Table& properties = player->properties;
    const Slot* slot = ShowOpponent(actor, wire::FindOr<std::string>(properties, PlayerNameStr));
    if (!slot) return;
    // The stock avatar is set only while the slot has no picture, so a further property update
    // does not put it over one that is already there.
    if (!slot->picture->sprite)
        MyExtensions::SetAvatar(slot->picture,
                                wire::FindOr<wire::Byte>(properties, AvatarIdStr, kUnstatedId));
    controller::AvatarController::instance->UpdateImageAvatar(
        wire::FindOr(properties, AccountIdStr, kUnstatedId), slot->picture);
}

WaitingRoomScreen::Slot* WaitingRoomScreen::ShowOpponent(int actor, const std::string& name) {
    // Looks for the slot this actor already holds before taking the first empty one; otherwise a
    // second update would seat the same player twice. With neither to be had, the result is null
    // and the player is not shown.
    auto slot = std::ranges::find(slots, std::optional(actor), &Slot::actor);
    if (slot == slots.end()) slot = std::ranges::find(slots, std::optional<int>(), &Slot::actor);
    if (slot == slots.end()) return nullptr;

    slot->name->SetText(name);
    // The exchange returns the former holder, which is empty only when the slot has just been
    // taken. The card, pop and sound therefore come once per arrival, and later updates change
    // just the name. The card for slots[0] is playersObjects[1], as index 0 is the player's own.
    if (!std::exchange(slot->actor, actor)) {
        // A private room takes four, however many seats were chosen.
        playersObjects[1 + (slot - slots.begin())]->SetActive(true);
        slot->searching->SetActive(false);
        slot->picture->GetObject().SetActive(true);
        look::PopIn(slot->picture->GetObject());
        look::PlaySound(engine::Sound("look/pop"));
    }
    return &*slot;
}

void WaitingRoomScreen::OnPlayerLeftRelayEvent(const engine::RoomPlayer& player) {
    for (Slot& slot : slots) {
        // An empty slot equals no actor, so the departure of someone who was never shown changes
        // nothing.
        if (slot.actor == player.actor) Vacate(slot);
    }
}

void WaitingRoomScreen::Vacate(Slot& slot) {
    // Without an actor the slot counts as free, and ShowOpponent can give it to the next arrival.
    slot.actor.reset();
    slot.name->SetText("");
    slot.searching->SetActive(true);
    slot.picture->SetPicture({});
    slot.picture->GetObject().SetActive(false);
}

void WaitingRoomScreen::AnnounceStart() {
    // Lets only the first call after each enabling through, so that the event is not sent again.
    // The room's properties are set up before it goes out, because it sets off OnMatchMakingDone.
    if (std::exchange(hasAnnouncedStart_, true)) return;
    RelayGameplayManager::Instance()->SetupInitialRoomProperties();
    RelayGameplayManager::Instance()->SendMatchMakingDoneEvent();
}

void WaitingRoomScreen::OnMatchMakingDone(int /*actor*/) {
    // A repeated event must not take the fee or open the table a second time.
    if (std::exchange(isMatchMade_, true)) return;
    const wire::IntArray turnOrder = RelayGameplayManager::Instance()->GetPlayerTurnOrder();
    // Someone who came in just as the master was starting has no seat, and so must not pay.
    if (!HasSeat(turnOrder, Relay().CurrentPlayerActorNo())) {
        Relay().LeaveRoomAndDisconnect();
        return ShowFailure(kNetworkError);
    }

    GameManager& session = *GameManager::Instance();
    // The count comes from those who really have a turn, not from the number chosen earlier: an
    // order of three makes a game for three.
    session.gameTypeData.playerCount = static_cast<utilityScripts::PlayerCount>(turnOrder.size());
    if (!session.IsTournament())
        CoinManager::Instance()->DeductCoinsReq(session.userID, session.accessToken, session.betIndex, {},
                                                {});
    session.JoinVoiceRoom([] { GameManager::Instance()->MuteAndUnMuteVoiceRoom(true, {}); });
    OpenTable(PrepareGame());
}

void WaitingRoomScreen::ExitMatchMaking() {
    // Has to come before leaving, since afterwards this client is no longer the room's master.
    if (Relay().IsMasterClient()) Relay().SetRoomState(false);
    Relay().LeaveRoomAndDisconnect();
    SwitchTo<MainMenuScreen>();
}

void WaitingRoomScreen::ShowFailure(const std::string& message) {
    // The room is left only when the popup is closed, and the callback holds `this`, so the screen
    // must still exist then.
    ShowMessage(message, [this] { OnNetworkErrorClose(); });
}

void WaitingRoomScreen::OnNetworkErrorClose() {
    GameManager& session = *GameManager::Instance();
    session.roomOwner = false;
    session.logged = false;
    session.isJoinedLobby = true;
    SwitchTo<MainMenuScreen>();
    Relay().LeaveRoomAndDisconnect();
}

}  // namespace qo::ludo::ui
