#pragma once

#include "ludo/rest/api_types.h"
#include "ludo/rest/responses.h"
#include "ludo/screens/screen.h"

namespace engine {
class Button;
}

namespace qo::ludo {
class NonEmailWarningPopup;
}

namespace qo::ludo::ui {

/// Where the menus begin. The host has signed the player in, so it only opens the session's first screen;
/// it is seen after a logout.
class LoginScreen : public Screen {
public:
    engine::Ref<engine::Label> errorMessageText;
    engine::Refs<engine::Button> loginScreenButtons;
    /// Covers the screen until it has started.
    engine::Ref<engine::Object> emptyScreen;
    engine::Ref<NonEmailWarningPopup> _nonEmailWarningPopup;

    /// Stored; 0 before the first sign-in.
    static utilityScripts::LoginType CurrentLoginType();
    static void SetCurrentLoginType(utilityScripts::LoginType type);

    using Screen::Activate;
    void Activate() override;
    void OnBackKeyPressed() override;
    void GuestButton();
    void ContinueGuestLogin() { GuestButton(); }

    // For the replies of a sign-in at the backend.
    void OnLoginSuccess(const restapi::LoginResponse& response);
    void OnLoginFailed(int code, const std::string& message);
    void OnFailure(const std::string& message);
    void ShowResetPasswordEmailSentPopup(const restapi::BaseResponse& /*response*/) {}
    void ShowResetPasswordErrorResponsePopup(restapi::RequestType requestType);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnButton(const std::string& buttonName) override;

    bool _previousNetworkStatus = false;
};

}  // namespace qo::ludo::ui
