/*
 * Shows a greyed panel until a room code is announced, then enables its buttons. Leaving by the
 * back key gives up the room and the opponent, while the play button just closes the screen. A
 * lost connection clears the same screens but leads to the main menu.
 */
#include "chess/app/matchmaking/share_ui.h"

#include "chess/app/matchmaking/matching_with_friends_ui.h"
#include "chess/app/net/relay_manager.h"
#include "chess/app/screens/main_menu_ui.h"
#include "chess/app/screens/play_a_friend_ui.h"
#include "chess/app/screens/screens.h"
#include "chess/app/session/game_data.h"
#include "chess/app/session/qo_token_manager.h"
#include "chess/app/session/reduzur_events.h"
#include "engine/device/settings.h"

namespace ReDuzur {

using Networking::Relay;

void ShareUI::Activate() {
    OnlineScreen::Activate();
    SetBackAction([this] { OnBackKeyPressed(); });
    // Clears a code left from an earlier showing; the buttons stay off until the event brings a
    // new one.
    codePanel.ShowWaiting("");
}

void ShareUI::OnBackKeyPressed() {
    ShowScreen<PlayAFriendUI>();
    HideScreen<MatchingWithFriendsUI>();
    Relay().CloseRoomAndLeave();
    Session().ForgetOpponent();
    Close();
}

void ShareUI::OnNetworkDisconnected() {
    Session().MarkDisconnected();
    HideScreen<MatchingWithFriendsUI>();
    Close();
    ShowScreen<MainMenuUI>();
    Relay().LeaveRoomAndDisconnect();
}

void ShareUI::OnStart() {
    summary._playerIDText->SetText(engine::Settings::GetString("PlayerID"));
    QoTokenManager::Instance()->UpdatePlayerDetailsUI();
}

void ShareUI::OnEnable() {
    OnlineScreen::OnEnable();
    summary.WatchBalance(*this);
    // The listener holds this screen, so OnDisable has to remove it.
    ReDuzurEvents::OnRoomCodeGeneratedEvent.Listen(
        *this, [this](const std::string& code) { codePanel.ShowCode(code, true); });
}

void ShareUI::OnDisable() {
    OnlineScreen::OnDisable();
    PlayerSummary::StopWatching(*this);
    ReDuzurEvents::OnRoomCodeGeneratedEvent.Remove(*this);
}

void ShareUI::OnButton(const std::string& name) {
    // The button opens the share sheet, as a job because ShareCode waits a frame first.
    if (name == "CopyCode-Button") Run(RoomCodePanel::ShareCode());
    // Unlike the back button, this keeps the room.
    if (name == "Play-Button") Close();
    if (name == "Back-Button") OnBackKeyPressed();
}

}  // namespace ReDuzur
