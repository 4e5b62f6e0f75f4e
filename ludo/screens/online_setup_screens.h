#pragma once

#include "ludo/screens/setup_screen.h"

namespace engine {
class InputField;
}

namespace qo::ludo::ui {

/// Sets up a game that costs a fee and needs the network.
class PaidSetupScreen : public SetupScreen {
public:
    engine::Ref<engine::Toggle> _twoPlayersToggle;
    engine::Ref<engine::Toggle> _fourPlayersToggle;
    engine::Ref<engine::Toggle> _normalModeToggle;
    engine::Ref<engine::Toggle> _slingModeToggle;
    engine::Ref<engine::Label> betAmountText;

    /// 1 for two players, 2 for four. It goes back to the first fee.
    void OnSelectGameType(int type) override;
    void RetryLogin() { OnBackButtonClick(); }

protected:
    void ActivateWithFees(utilityScripts::MyGameType gameType);
    void OnButton(const std::string& buttonName) override;
    /// Does nothing for a row that the table does not have.
    void ShowFeeRow(int index);
    /// Allows one of two toggles or both. A single one is also chosen.
    static void Restrict(engine::Ref<engine::Toggle> first, bool allowFirst,
                         engine::Ref<engine::Toggle> second, bool allowSecond);
    /// Asks whether the player may join the chosen table, and goes on with OnAdmitted when so.
    void CheckAdmission();
    /// The player may join the chosen table.
    virtual void OnAdmitted() = 0;

    int betAmountIndex = 0;

private:
    void OnFrame() override;
    void SetBetAmount(const game::GameMatchData& row);

    bool showsDefaultFees_ = false;
};

/// Sets up a game against whoever else is looking for one.
class PlayOnlineScreen : public PaidSetupScreen {
public:
    using PaidSetupScreen::Activate;
    void Activate() override;
    void OnSelectGameType(int type) override;
    void SetTogglesIntractability(bool twoPlayerToggle, bool fourPlayerToggle, bool normalMode,
                                  bool slingMode);
    /// Random matchmaking follows, once the join check has let the player in.
    void StartMatchMaking() { CheckAdmission(); }

private:
    void Start() override { StartMatchMaking(); }
    void OnAdmitted() override;
};

/// Sets up a private room, or takes the code of one.
class PlayWithFriendsScreen : public PaidSetupScreen {
public:
    enum class RoomOptions { Create = 0, Join = 1 };

    engine::Ref<engine::InputField> roomCodeInputField;
    engine::Ref<engine::Label> errorMessageText;
    /// Holds those two.
    engine::Ref<engine::Object> _codeEntry;
    /// The choices that are the creator's to make.
    engine::Ref<engine::Object> _gameModeSelection;
    RoomOptions roomOptionsType = RoomOptions::Create;

    using PaidSetupScreen::Activate;
    void Activate() override;
    void Deactivate() override;
    /// 1 to create, 2 to join.
    void OnSelectRoomOptions(int type);
    void SetTogglesIntractability(bool normalMode, bool slingMode);
    void DisableErrorMessage();
    void Reset() { DisableErrorMessage(); }
    /// The private waiting room follows, once the join check has let the player in.
    void CreateOrJoinRoom() { CheckAdmission(); }

private:
    void Start() override { CreateOrJoinRoom(); }
    void OnAdmitted() override;
};

}  // namespace qo::ludo::ui
