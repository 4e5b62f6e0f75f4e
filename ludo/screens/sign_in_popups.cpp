/*
 * Carries out what the sign-in popups lead to: one drops the stored identity, one ends the
 * application, and one passes a guest sign-in on to the login screen.
 */
#include "ludo/screens/sign_in_popups.h"

#include "engine/device/device.h"
#include "engine/ui/label.h"
#include "ludo/screens/login_screen.h"
#include "ludo/session/game_manager.h"
#include "ludo/session/user_files.h"

namespace qo::ludo::ui {

void ForceLinkPopup::OnBackKeyPressed() {
    // "Button-Back" also ends up here, through Screen::OnButton, so neither way of closing the
    // popup keeps the old identity.
    game::GameManager::Instance()->DeleteStoredSettingsData();
    game::UserFiles::Delete(game::UserFiles::kUserData);
    Deactivate();
}

void InvalidSessionPopup::Activate() {
    Screen::Activate();
    descriptionsText->SetText(
        "The current game is interrupted because of multiple logins from the same user.");
}

void InvalidSessionPopup::OnButton(const std::string& buttonName) {
    if (buttonName == "Button-Exit") OnBackKeyPressed();
}

void InvalidSessionPopup::OnBackKeyPressed() {
    engine::Device::ExitApplication();
}

}  // namespace qo::ludo::ui

namespace qo::ludo {

void NonEmailWarningPopup::TogglePopup(bool enable) {
    GetObject().SetActive(enable);
    // ContinueLogin ends with TogglePopup(false), which skips this branch, so the two methods do
    // not call each other endlessly.
    if (enable) ContinueLogin();
}

void NonEmailWarningPopup::ContinueLogin() {
    if (SelectedLoginType != utilityScripts::LoginType::Guest) {
        throw std::out_of_range("Only a guest signs in without an e-mail address");
    }
    // Looked up on first use and kept for later calls.
    if (!_loginScreen) _loginScreen = ScreenFactory::Instance()->GetPanel<ui::LoginScreen>();
    _loginScreen->GuestButton();
    TogglePopup(false);
}

}  // namespace qo::ludo
