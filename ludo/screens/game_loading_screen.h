#pragma once

#include "ludo/screens/waiting_room_screen.h"

namespace engine {
class Button;
}

namespace qo::ludo::ui {

/// Random matchmaking: joins a room with the same terms or makes one, and has the master fill the seats
/// that are still empty after a countdown with computer players.
class GameLoadingScreen : public WaitingRoomScreen {
public:
    engine::Ref<engine::Label> _topHudPlayerLives;
    engine::Ref<engine::Label> statusText;
    /// Works until the first opponent is shown.
    engine::Ref<engine::Button> exitButton;
    /// Seconds until the computer players come.
    int timer = 0;

    using WaitingRoomScreen::Activate;
    void Activate() override;
    void RemoveAllInActivePlayers();

private:
    void RegisterToRelayNetworkEvents() override;
    void OnDisable() override;
    void OnPause(bool paused) override;
    void OnButton(const std::string& buttonName) override;

    engine::Routine ConnectWhenFeesAreKnown();
    static wire::Table MatchingProperties();
    void OnConnectRelay() override;
    void OnJoinRandomRoomFailed();
    void OnJoinRoomSucessful() override;
    void OnPlayerEnteredRelayEvent();
    void OnPlayerLeftRelayEvent(const engine::RoomPlayer& player) override;
    void UpdateDisplayForAvatar(int actor) override;
    void OnMasterClientSwitched();
    std::shared_ptr<gameplay::BaseGameType> PrepareGame() override;

    void ShowCountDown();
    void EndCountDown();
    /// Whether it is for this client to get the game started.
    bool IsDirecting() const;
    static int SeatsWithoutPlayer();
    /// Makes `step` the one step towards the start that is under way.
    void Proceed(engine::Routine step);
    engine::Routine WaitAndStartGame();
    /// Every client shows the computer players one by one; then the master starts the game.
    void OnBotsAdded(int sender, const wire::IntArray& botsId);
    engine::Routine ShowBots(wire::IntArray botsId);
    engine::Routine TakeOverStart();
    void StartIfSeatsAreFilled();
    void StartGameWithBots();
    wire::IntArray AddBotsDetails();

    engine::Job countdown_;
    engine::Job step_;
    bool _UIPaused = false;
    bool isCountdownOver_ = false;
    int firstBotName_ = 0;
};

}  // namespace qo::ludo::ui
