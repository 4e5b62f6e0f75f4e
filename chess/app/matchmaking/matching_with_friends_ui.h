#pragma once

#include "chess/app/matchmaking/room_code_panel.h"
#include "chess/app/matchmaking/room_screen.h"

namespace ReDuzur {

/// Where two friends meet: one makes a hidden room under a five-digit code, and the other joins it by that
/// code. The session's room id is the code to join, or empty for the host.
class MatchingWithFriendsUI : public RoomScreen {
public:
    RoomCodePanel codePanel;
    /// Seconds after which a code counts as wrong.
    float timeToJoinRoom = 30;

    void Activate() override;
    void OnBackKeyPressed() override { ExitMatchMaking(); }
    void OnBackButtonClick() { ExitMatchMaking(); }
    void OnNetworkDisconnected() override;
    /// Does nothing unless this is the host and the friend is there.
    void OnStartGameClicked();
    void ExitMatchMaking();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnButton(const std::string& name) override;
    void OnConnectedToRelay() override;
    void OnJoinRoomSuccessful() override;
    void OnPlayerEnteredRelayRoom(int actor) override;
    void OnPlayerLeftRelayRoom() override;
    void PrepareGame() override;

    static void CreateRoom();
    void EnterAsPlayer();
    void RefreshStartButton();
    /// Follows the room: whether the friend is in yet.
    void ShowHostCaption() const;

    Job joinTimeOut_;
};

}  // namespace ReDuzur
