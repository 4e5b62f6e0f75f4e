#pragma once

#include <cstdint>

#include "engine/device/device.h"
#include "ludo/rest/api_types.h"
#include "ludo/rest/user_details.h"
#include "ludo/screens/screen.h"
#include "ludo/session/game_type_data.h"
#include "ludo/shell/network_interactable_button.h"

namespace KUVSDK {
class WebImage;
}

namespace qo::ludo::ui {

/// The hub outside a game. A tournament has none: whoever comes here has left it, is reported as the last,
/// and goes back to the host.
class MainMenuScreen : public Screen {
public:
    engine::Ref<engine::Label> usernameText;
    engine::Ref<engine::Label> playerID;
    engine::Ref<engine::Label> livesText;
    engine::Ref<engine::Label> coinsText;
    engine::Ref<KUVSDK::WebImage> profilePicture;
    engine::Refs<NetworkInteractableButton> buttons;

    using Screen::Activate;
    void Activate() override;
    void OnShow() override;
    void OnBackKeyPressed() override;
    /// Asks the wallet's service.
    void UpdateCoins();
    void UpdateCoins(std::int64_t amount);
    /// To the host.
    void Exit();

    // For the replies of the Ludo backend.
    void successResponse(const restapi::UserDetails& record);
    void errorResponse(restapi::RequestType requestType);
    void UserUpdateSuccess(const restapi::UserDetails& record);
    void DisableLoadingOnTimeOut();

    /// "999", "1K", "1M".
    static std::string ConvertNumber(int num);
    static int GetRandomCoins();
    /// Switches to a screen that needs the network.
    template <class T>
    void ShowPopup() {
        if (!engine::Device::IsReachable()) return ShowMessage(kNetworkError);
        SwitchTo<T>();
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override { TintByNetwork(buttons); }
    void OnButton(const std::string& buttonName) override;

    void LeaveTournament();
    void ShowStoredProfile();
    void Replay();
    void PlayOverNetwork(utilityScripts::MyGameType gameType);
    void OnRelayLoginSuccess();
    void UpdateUserDetail(const restapi::UserDetails& record, bool local);
    /// The stored profile, with the session's name and the wallet's balance.
    static restapi::UserDetails FreshRecord();

    /// What a replay has opened during Activate, and so is due the back key.
    engine::Ref<ScreenBase> reopened_;
    bool hasExited_ = false;
};

}  // namespace qo::ludo::ui
