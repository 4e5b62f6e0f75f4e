#pragma once

#include "ludo/rest/api_types.h"
#include "ludo/rest/responses.h"
#include "ludo/screens/screen.h"

namespace qo::ludo::ui {

class LoginScreen;

/// Says that the account is in use on another device.
class ForceLoginPopup : public Screen {
public:
    void OnBackKeyPressed() override { Deactivate(); }

private:
    void OnButton(const std::string& /*buttonName*/) override { Deactivate(); }
};

/// Says that the device's data belongs to another account, and drops it.
class ForceLinkPopup : public Screen {
public:
    void OnBackKeyPressed() override;
    void OnLoginSuccess(const restapi::LoginResponse& /*response*/) {}
    void OnLoginFailed(int /*code*/, const std::string& /*message*/) {}
};

/// Says that the same user has signed in elsewhere, and ends the application.
class InvalidSessionPopup : public Screen {
public:
    engine::Ref<engine::Label> descriptionsText;

    using Screen::Activate;
    void Activate() override;
    void OnBackKeyPressed() override;

private:
    void OnButton(const std::string& buttonName) override;
};

}  // namespace qo::ludo::ui

namespace qo::ludo {

/// The step between choosing a sign-in without an e-mail address and going on with it.
class NonEmailWarningPopup : public engine::Component {
public:
    utilityScripts::LoginType SelectedLoginType = utilityScripts::LoginType::Guest;

    /// Once shown, it goes on at once.
    void TogglePopup(bool enable);
    /// Throws for any type but Guest.
    void ContinueLogin();

private:
    engine::Ref<ui::LoginScreen> _loginScreen;
};

}  // namespace qo::ludo
