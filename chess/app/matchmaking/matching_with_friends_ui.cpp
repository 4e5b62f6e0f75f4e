/*
 * Runs the screen on which a host opens a private room and a friend joins it by code. Once the
 * relay connects, an empty session room id leads to CreateRoom and a filled one to JoinRoom. After
 * joining, the room's settings are adopted, the wallet is asked, and only its callback seats the
 * player. When the second player enters, the host's start button is refreshed and the match is
 * announced after a pause, or earlier if the host presses the button.
 */
#include "chess/app/matchmaking/matching_with_friends_ui.h"

#include "chess/app/net/relay_manager.h"
#include "chess/app/screens/main_menu_ui.h"
#include "chess/app/screens/screens.h"
#include "chess/app/session/game_data.h"
#include "chess/app/session/global_constants.h"
#include "chess/app/session/qo_token_manager.h"
#include "chess/app/session/reduzur_events.h"
#include "engine/core/random.h"
#include "framework/text/string_color_extension.h"

namespace ReDuzur {
namespace {

using namespace GlobalConstants;
using namespace Networking;
using StringColorExtension::ToGreen;

constexpr int kSeats = 2;
constexpr const char* kWaitingForFriend = "Waiting...";
constexpr const char* kWaitingForRoom = "Joining...";
constexpr const char* kFriendInCaption = "Your friend is in";
constexpr double kStartButtonDelaySeconds = 1;

bool CanStart() {
    return Relay().IsMasterClient() && Relay().ActiveRealPlayersCount() >= kSeats;
}

wire::Table OwnProperties(const GameData& data) {
    // Without player info the table is empty, and EnterAsPlayer sends it as it is.
    if (!data.myPlayerInfo) return {};
    return {{PlayerNameStr, data.myPlayerInfo->UserName},
            {AvatarIdStr, data.myPlayerInfo->AvatarId},
            {ColorStr, static_cast<wire::Byte>(data.playerColor)},
            {AccountIdStr, data.myPlayerInfo->UserId}};
}

}  // namespace

void MatchingWithFriendsUI::Activate() {
    SetBackAction([this] { OnBackButtonClick(); });
    RoomScreen::Activate();
    const std::string& code = Session().roomID;
    codePanel.ShowWaiting(code.empty() ? "Copy Code" : code);
    codePanel.ShowCaption(code.empty() ? RoomCodePanel::kHostCaption
                                       : fmt::format("Joining room {}...", code));
    opponentWaitingText->SetText(code.empty() ? kWaitingForFriend : kWaitingForRoom);
    Relay().Connect();
}

// Also run by the popup for an invalid code, so that case marks the session as disconnected too.
void MatchingWithFriendsUI::OnNetworkDisconnected() {
    Session().MarkDisconnected();
    ExitMatchMaking();
}

void MatchingWithFriendsUI::OnStartGameClicked() {
    // Two players in the room are not enough: both seats must have their views as well. These
    // checks also make the delayed automatic call harmless on the friend's device, which is not
    // the master client.
    if (CanStart() && Session().playerView && Session().opponentView) AnnounceMatch();
}

void MatchingWithFriendsUI::ExitMatchMaking() {
    Relay().CloseRoomAndLeave();
    Session().ForgetOpponent();
    Close();
    ShowScreen<MainMenuUI>();
    Session().ResetGameData();
}

void MatchingWithFriendsUI::OnEnable() {
    RoomScreen::OnEnable();
    // CreateRoom draws a fresh code and tries again, so a clash can repeat until a free one turns
    // up. Other failures are ignored here.
    RelayManager::OnCreateRoomFailedEvent.Listen(*this, [](engine::RoomFailure failure, const std::string&) {
        // Strangers have drawn the same code.
        if (failure == engine::RoomFailure::NameTaken) CreateRoom();
    });
}

void MatchingWithFriendsUI::OnDisable() {
    RoomScreen::OnDisable();
    RelayManager::OnCreateRoomFailedEvent.Remove(*this);
}

void MatchingWithFriendsUI::OnButton(const std::string& name) {
    if (name == "CopyCode-Button") Run(RoomCodePanel::ShareCode());
    if (name == "Play-Button") OnStartGameClicked();
}

void MatchingWithFriendsUI::OnConnectedToRelay() {
    // CreateRoom stores its code in the session, so a later connection with that id still set
    // would take the join path below.
    if (Session().roomID.empty()) return CreateRoom();
    Relay().JoinRoom(Session().roomID);
    Log::Info("{}", ToGreen("Called to Join Room with room Code "));
    // The timer runs until EnterAsPlayer stops it, so the wallet's answer has to arrive within the
    // same limit as the join itself.
    joinTimeOut_ = After(timeToJoinRoom, [this] {
        codePanel.ShowCaption("");
        opponentWaitingText->SetText("");
        GenericPopupUI::Open({"", "Room Code Invalid!", "Okay", [this] { OnNetworkDisconnected(); }});
    });
}

void MatchingWithFriendsUI::CreateRoom() {
    Session().roomID = std::to_string(engine::Random().Range(10'000, 99'999));
    Relay().CreateRoom(Session().roomID, kSeats, EmptyRoomTTL, PlayerTTL, RoomSettings(),
                       /*isPublicRoom=*/false);
}

void MatchingWithFriendsUI::OnJoinRoomSuccessful() {
    // Comes first because the terms shown and the bet index sent to the wallet are read from the
    // session afterwards.
    AdoptRoomSettings();
    const GameData& data = Session();
    codePanel.ShowCode(data.roomID, Relay().IsMasterClient());
    opponentWaitingText->SetText(kWaitingForFriend);
    // The friend who joins learns here what the host has chosen.
    if (!Relay().IsMasterClient()) codePanel.ShowTerms(data.gameMode, data.betAmount);
    QoTokenManager& wallet = *QoTokenManager::Instance();
    Log::Info("[Bet Amount] :: {} , [Available Coins] :: {}", data.betAmount, wallet.GetSavedData());
    wallet.CanJoinReq(data.userID, data.accessToken, data.betIndex, [this] { EnterAsPlayer(); });
}

void MatchingWithFriendsUI::EnterAsPlayer() {
    Relay().SetPlayerProperties(OwnProperties(Session()));
    TakeSeat();
    ReDuzurEvents::OnPlayerEnteredRoom.Raise();
    joinTimeOut_.Stop();
}

void MatchingWithFriendsUI::OnPlayerEnteredRelayRoom(int /*actor*/) {
    ReDuzurEvents::OnPlayerEnteredRoom.Raise();
    ShowHostCaption();
    After(kStartButtonDelaySeconds, [this] { RefreshStartButton(); });
    // Starts the match without a click. OnStartGameClicked checks the room again when the pause
    // ends.
    After(kPauseBeforeMatchSeconds, [this] { OnStartGameClicked(); });
}

void MatchingWithFriendsUI::OnPlayerLeftRelayRoom() {
    Log::Warning("Total number of Players {}", Relay().ActiveRealPlayersCount());
    // Drops the pending automatic start. Otherwise, if another friend came in quickly, the first
    // friend's timer could start the match before the new pause was over.
    CancelDelayedCalls();
    RefreshStartButton();
    ShowHostCaption();
}

void MatchingWithFriendsUI::ShowHostCaption() const {
    // The friend who joined sees the room's terms in its place.
    if (!Relay().IsMasterClient()) return;
    const bool isFriendIn = Relay().ActiveRealPlayersCount() >= kSeats;
    codePanel.ShowCaption(isFriendIn ? kFriendInCaption : RoomCodePanel::kHostCaption);
}

void MatchingWithFriendsUI::RefreshStartButton() {
    codePanel.startGameButton->SetInteractable(CanStart());
}

void MatchingWithFriendsUI::PrepareGame() {
    Log::Info("{}", ToGreen("Match Making is Done"));
    // Takes RealPlayersCount, not the active count that CanStart relies on.
    Session().playerCount = Relay().RealPlayersCount();
}

}  // namespace ReDuzur
