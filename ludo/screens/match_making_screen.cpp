/*
 * Gathers players in a relay room that is found by its code, and lets the master start the game.
 * Once connected, an empty session code makes a new room and a filled one joins that room. After
 * joining, the session takes over the room's terms, the fee is checked, and only then is the seat
 * taken. The start button follows the master role and the player count, which are looked at again
 * whenever either may have changed.
 */
#include "ludo/screens/match_making_screen.h"

#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ludo/gameplay/rules/global_constants.h"
#include "ludo/gameplay/types/online_game_type.h"
#include "ludo/net/relay_gameplay_manager.h"
#include "ludo/session/coin_manager.h"
#include "ludo/session/game_manager.h"

namespace qo::ludo::ui {
namespace {

using namespace gameplay::GlobalConstants;
using namespace utilityScripts;
using engine::RoomFailure;
using game::GameManager;
using networking::RelayManager;
namespace Log = engine::Log;

constexpr int kSeats = 4;
constexpr char kInvalidCode[] = "Room code is invalid.";

/// The room's terms, with the prize of its fee row as the set-up screen showed it.
std::string TermsOf(const GameManager& session) {
    const char* mode = session.gameTypeData.gameMode == MyGameMode::Sling ? "Sling" : "Normal";
    const game::GameMatchData* row = session.gameTypeData.FindFeeRow(session.betIndex);
    // Without a fee row the prize is unknown and is left out: a bet of 100 reads "Normal game. Pay
    // 100".
    if (!row) return fmt::format("{} game. Pay {}", mode, session.betAmount);
    return fmt::format("{} game. Win {} tokens. Pay {}", mode, row->winningAmount, session.betAmount);
}

}  // namespace

void MatchMakingScreen::Activate() {
    const GameManager& session = *GameManager::Instance();
    ShowSeats(session.gameTypeData.playerCount == PlayerCount::FourPlayer ? kSeats : session.requiredPlayers);
    const bool isPrivate = session.gameTypeData.gameType == MyGameType::PlayWithFriends;
    buttonGroup->SetActive(isPrivate);
    shareButton->GetObject().SetActive(isPrivate);
    // Both buttons stay off until the room is joined: sharing is enabled on joining, starting once
    // CanStart holds.
    startGameButton->SetInteractable(false);
    shareButton->SetInteractable(false);
    roomCodeText->SetText(session.roomID);
    termsText->SetText("Connecting...");
    Connect();
}

void MatchMakingScreen::RegisterToRelayNetworkEvents() {
    WaitingRoomScreen::RegisterToRelayNetworkEvents();
    RelayManager::onJoinRoomFailedEvent.Listen(
        Subscriber(), [this](RoomFailure code, const std::string&) { OnJoinRoomFailed(code); });
    RelayManager::onCreateRoomFailedEvent.Listen(
        Subscriber(), [this](RoomFailure code, const std::string&) { OnCreateRoomFailed(code); });
}

void MatchMakingScreen::OnButton(const std::string& buttonName) {
    if (buttonName == "Button-Share") Run(OnShareButtonClick());
    // Checked again on the tap, since the master or the number of players may have changed since
    // the button was last refreshed.
    if (buttonName == "Button-Start" && CanStart()) {
        Relay().SetRoomState(false);
        AnnounceStart();
    }
    Screen::OnButton(buttonName);
}

void MatchMakingScreen::OnConnectRelay() {
    const std::string& code = GameManager::Instance()->roomID;
    if (code.empty()) return CreateRoom();
    Relay().JoinRoom(code);
}

void MatchMakingScreen::CreateRoom() {
    // A reference, so the drawn code lands in the session. If the relay connects again later,
    // OnConnectRelay finds it filled and joins this room instead of making another.
    std::string& code = GameManager::Instance()->roomID;
    code = std::to_string(engine::Random().Range(10000, 99999));
    Relay().CreateRoom(code, kSeats, EmptyRoomTTL, PlayerTTL, RoomTerms(), /*isPublicRoom=*/false);
}

void MatchMakingScreen::OnCreateRoomFailed(RoomFailure code) {
    // A taken code is replaced by a newly drawn one, and this repeats until a room is made or
    // another failure ends it.
    if (code == RoomFailure::NameTaken) return CreateRoom();
    ShowFailure(kNetworkError);
}

void MatchMakingScreen::OnJoinRoomFailed(RoomFailure code) {
    // An inactive member still holds a seat in the room, so joining anew is refused and the seat
    // has to be taken back. Reconnecting is tried first; if that cannot begin but the connection
    // stands, the room is rejoined by its code.
    if (code != RoomFailure::InactiveMember) return ShowFailure(kInvalidCode);
    if (Relay().ReconnectAndRejoin() || !Relay().IsConnected()) return;
    if (!Relay().RejoinRoom(GameManager::Instance()->roomID)) ShowFailure(kNetworkError);
}

void MatchMakingScreen::OnJoinRoomSucessful() {
    // A kept seat also opens a room whose game has begun, which a second start would wreck.
    if (!networking::RelayGameplayManager::Instance()->GetPlayerTurnOrder().empty()) {
        Relay().LeaveRoomAndDisconnect();
        return ShowFailure(kInvalidCode);
    }

    // Comes before the rest because the terms text, the log and the fee check all read the bet
    // from the session.
    AdoptRoomTerms();
    GameManager& session = *GameManager::Instance();
    roomCodeText->SetText(session.roomID);
    termsText->SetText(TermsOf(session));
    shareButton->SetInteractable(true);
    Log::Info("[Bet Amount] :: {} , [Available Coins] :: {}", session.betAmount,
              CoinManager::Instance()->GetCoinsAmount());
    // The seat waits for the answer: a player who cannot pay sees the failure and never reaches
    // TakeSeat.
    session.CanJoinReq(
        session.userID, session.accessToken, session.betIndex, [this] { TakeSeat(); },
        [this] { ShowFailure("Insufficient Coins"); });
}

void MatchMakingScreen::UpdateDisplayForAvatar(int actor) {
    startGameButton->SetInteractable(CanStart());
    WaitingRoomScreen::UpdateDisplayForAvatar(actor);
}

void MatchMakingScreen::OnPlayerLeftRelayEvent(const engine::RoomPlayer& player) {
    Log::Info("Total number of Players {}", Relay().ActiveRealPlayersCount());
    // A leaver can lower the count to one, which disables the button, or pass the master role to
    // this client, which can enable it.
    startGameButton->SetInteractable(CanStart());
    WaitingRoomScreen::OnPlayerLeftRelayEvent(player);
}

bool MatchMakingScreen::CanStart() {
    return Relay().IsMasterClient() && Relay().ActiveRealPlayersCount() > 1;
}

engine::Routine MatchMakingScreen::OnShareButtonClick() {
    // Copied, not referenced, because the routine pauses for a frame and the session's code may
    // change meanwhile.
    const std::string code = GameManager::Instance()->roomID;
    if (code.empty()) co_return;
    co_await engine::NextFrame();
    const std::string invitation = "To Start game enter Room code " + code;
    Log::Info("{}", invitation);
    engine::Device::Share({.text = invitation});
}

std::shared_ptr<gameplay::BaseGameType> MatchMakingScreen::PrepareGame() {
    Log::Info("Match Making is DOne");
    return std::make_shared<gameplay::PlayWithFriendsGame>();
}

}  // namespace qo::ludo::ui
