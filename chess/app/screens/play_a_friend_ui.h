#pragma once

#include "chess/app/screens/bet_screen.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"

namespace ReDuzur {

enum class RoomOptions { Create, Join };

/// Sets up a private game on three sliding panels: create or join, then the bet or the room's code.
class PlayAFriendUI : public BetScreen {
public:
    /// "Create a room", and Blitz.
    Ref<engine::Toggle> defaultModeToggle;
    Ref<engine::Toggle> defaultGameTypeToggle;
    Ref<Object> modeSelectionScreen;
    Ref<Object> newMatchScreen;
    Ref<Object> joinMatchScreen;
    Ref<engine::InputField> roomCodeInputField;
    RoomOptions roomOptionsType = RoomOptions::Create;

    void Activate() override;
    /// From a later panel to the first, and from there to the menu.
    void OnBackKeyPressed() override;
    void OnNetworkDisconnected() override;
    /// 1 is Create and 2 is Join.
    void OnRoomOptionsToggleValueChanged(int value);
    void OnModeNextButtonClicked();
    void OnJoinNextButtonClicked() { CreateOrJoinRoom(); }
    void OnMatchNextButtonClicked() { CreateOrJoinRoom(); }
    void CreateOrJoinRoom();
    /// Slides the present panel out and `panel` in.
    void UpdateCurrentScreen(Ref<Object> panel);

private:
    void OnCreate() override;
    void OnButton(const std::string& name) override;
    void OpenRoomScreen();

    Ref<Object> currentScreen;
};

}  // namespace ReDuzur
