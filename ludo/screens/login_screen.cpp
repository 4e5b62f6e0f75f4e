/*
 * Starts the session and then steps aside, and serves as the sign-in screen when it is opened
 * again. Its buttons follow the network from frame to frame, and the replies of a sign-in lead
 * either to the main menu, to a popup that asks for more, or to an error text here.
 */
#include "ludo/screens/login_screen.h"

#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ludo/screens/loading_screen.h"
#include "ludo/screens/main_menu_screen.h"
#include "ludo/screens/menu_popups.h"
#include "ludo/screens/sign_in_forms.h"
#include "ludo/screens/sign_in_popups.h"
#include "ludo/session/game_manager.h"
#include "ludo/session/stored_settings_constants.h"
#include "ludo/shell/audio_manager.h"

namespace qo::ludo::ui {

using namespace common::StoredSettingsConstants;
using restapi::RequestType;
using utilityScripts::LoginType;
namespace Settings = engine::Settings;

LoginType LoginScreen::CurrentLoginType() {
    return LoginType{Settings::GetInt(LOGIN_TYPE)};
}

// The enum is stored as its number and cast back by CurrentLoginType, so renumbering LoginType
// would change the meaning of what is already stored.
void LoginScreen::SetCurrentLoginType(LoginType type) {
    Settings::SetInt(LOGIN_TYPE, static_cast<int>(type));
    Settings::Save();
}

void LoginScreen::OnStart() {
    AudioManager::instance->PlayBGM();
    game::GameManager::Instance()->StartSequence();
    Deactivate();
    emptyScreen->SetActive(false);
}

void LoginScreen::Activate() {
    Screen::Activate();
    errorMessageText->SetText("");
}

void LoginScreen::OnFrame() {
    const bool isReachable = engine::Device::IsReachable();
    // While offline the network error is rewritten each frame and covers any other message. It is
    // cleared only in the frame where the network returns, so a later sign-in error stays
    // readable.
    for (const auto& button : loginScreenButtons) button->SetInteractable(isReachable);
    if (!isReachable) errorMessageText->SetText(kNetworkError);
    if (isReachable && !_previousNetworkStatus) errorMessageText->SetText("");
    _previousNetworkStatus = isReachable;
}

void LoginScreen::OnButton(const std::string& buttonName) {
    if (buttonName == "Button-SignUp") {
        SwitchTo<SignUpScreen>();
    } else if (buttonName == "Button-Guest") {
        _nonEmailWarningPopup->SelectedLoginType = LoginType::Guest;
        _nonEmailWarningPopup->TogglePopup(true);
    }
}

void LoginScreen::OnBackKeyPressed() {
    Open<ExitGamePopup>();
}

void LoginScreen::GuestButton() {
    // A stored 1 skips the guest form. OnLoginSuccess sets it to 0, so after such a sign-in the
    // guest button opens the form again.
    if (Settings::GetInt(GUEST_LOGIN) == 1) {
        SwitchTo<MainMenuScreen>();
    } else {
        SwitchTo<GuestScreen>();
    }
}

void LoginScreen::OnLoginSuccess(const restapi::LoginResponse& /*response*/) {
    Settings::SetInt(GUEST_LOGIN, 0);
    emptyScreen->SetActive(false);
    Dismiss<LoadingScreen>();
    SwitchTo<MainMenuScreen>();
}

void LoginScreen::OnLoginFailed(int code, const std::string& /*message*/) {
    Dismiss<LoadingScreen>();
    // The code is read as a RequestType; one without a case here is shown as a network error.
    switch (RequestType{code}) {
        case RequestType::UserDoesNotExists: ShowError(errorMessageText, "User Does Not Exists"); break;
        case RequestType::InvalidPassword: ShowError(errorMessageText, "Email id or password invalid"); break;
        case RequestType::UserNameMandatory:
        case RequestType::UpdateUserName: Open<UsernameScreen>(); break;
        case RequestType::ForceLogin: Open<ForceLoginPopup>(); break;
        case RequestType::ForceLink: Open<ForceLinkPopup>(); break;
        default: ShowError(errorMessageText, kNetworkError);
    }
}

void LoginScreen::OnFailure(const std::string& /*message*/) {
    ShowError(errorMessageText, "Login Failed");
}

void LoginScreen::ShowResetPasswordErrorResponsePopup(RequestType requestType) {
    engine::Log::Info("received request type{}", NameOf(requestType));
}

}  // namespace qo::ludo::ui
