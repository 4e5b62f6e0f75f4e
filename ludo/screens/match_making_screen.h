#pragma once

#include "ludo/screens/waiting_room_screen.h"

namespace engine {
class Button;
}

namespace qo::ludo::ui {

/// A private room: makes one under a five-digit code, or joins the one that the session names. Its master
/// starts the game once a friend is there.
class MatchMakingScreen : public WaitingRoomScreen {
public:
    engine::Ref<engine::Label> roomCodeText;
    /// The fee, which those who join have not chosen themselves.
    engine::Ref<engine::Label> termsText;
    engine::Ref<engine::Object> buttonGroup;
    engine::Ref<engine::Button> startGameButton;
    engine::Ref<engine::Button> shareButton;

    using WaitingRoomScreen::Activate;
    void Activate() override;
    void OnBackKeyPressed() override { ExitMatchMaking(); }
    void OnBackButtonClick() { ExitMatchMaking(); }

private:
    void RegisterToRelayNetworkEvents() override;
    void OnButton(const std::string& buttonName) override;

    void OnConnectRelay() override;
    void CreateRoom();
    void OnCreateRoomFailed(engine::RoomFailure code);
    void OnJoinRoomFailed(engine::RoomFailure code);
    void OnJoinRoomSucessful() override;
    void OnPlayerLeftRelayEvent(const engine::RoomPlayer& player) override;
    void UpdateDisplayForAvatar(int actor) override;
    std::shared_ptr<gameplay::BaseGameType> PrepareGame() override;

    static bool CanStart();
    engine::Routine OnShareButtonClick();
};

}  // namespace qo::ludo::ui
