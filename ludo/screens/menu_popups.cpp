/*
 * Runs three menu popups: the question before leaving, the notice of too few coins, and the change
 * of name. A new name is checked for length, sent to the backend, and on success written to both
 * the session and the stored profile. Either outcome is then told in a message whose button leads
 * to the profile screen.
 */
#include "ludo/screens/menu_popups.h"

#include "engine/device/device.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "ludo/rest/rest_api_constants.h"
#include "ludo/rest/rest_api_methods.h"
#include "ludo/screens/main_menu_screen.h"
#include "ludo/screens/online_setup_screens.h"
#include "ludo/screens/profile_screens.h"
#include "ludo/session/game_manager.h"
#include "ludo/session/user_files.h"
#include "ludo/shell/my_extensions.h"

namespace qo::ludo::ui {
namespace {

constexpr int kShortestName = 2;

// Loads the stored profile, changes its name alone and saves it whole, so the other saved details
// survive.
void AdoptName(const std::string& name) {
    game::GameManager& session = *game::GameManager::Instance();
    session.userName = session.nameMy = name;
    restapi::UserDetails profile = game::UserFiles::OwnProfile();
    profile.username = name;
    game::UserFiles::Save(game::UserFiles::kUserData, profile);
}

}  // namespace

void ExitGamePopup::OnButton(const std::string& buttonName) {
    if (buttonName == "Button-Yes") engine::Device::ExitApplication();
    Screen::OnButton(buttonName);
}

// Closing the popup does not by itself say which screen lies beneath, so the current one is set by
// hand: the main menu if it is active, otherwise the default screen.
void ExitGamePopup::OnBackKeyPressed() {
    Deactivate();
    ScreenFactory& factory = *ScreenFactory::Instance();
    // The login screen asks the same question.
    const engine::Ref<ScreenBase> menu = factory.GetPanel<MainMenuScreen>();
    factory.OverrideCurrentScreen(menu->IsActive() ? menu : engine::Ref<ScreenBase>(factory.defaultScreen));
}

void InsufficientCoinsPopup::OnButton(const std::string& buttonName) {
    if (buttonName != "Button-Buy") return Screen::OnButton(buttonName);
    // Either paid setup screen can have led here, so both are dismissed before the main menu takes
    // over.
    Dismiss<PlayOnlineScreen>();
    Dismiss<PlayWithFriendsScreen>();
    SwitchTo<MainMenuScreen>();
}

void NameChangePopup::Activate() {
    Screen::Activate();
    card->SetActive(true);
    DisableErrorMessage();
}

void NameChangePopup::OnButton(const std::string& buttonName) {
    if (buttonName == "Button-Change") UpdatePlayerName();
    Screen::OnButton(buttonName);
}

void NameChangePopup::UpdatePlayerName() {
    const std::string name = ip_name->Text();
    // Counts characters, not bytes. One character is refused without a request; two are enough.
    if (MyExtensions::CharacterCount(name) < kShortestName) return ShowError(errorMessage, "UsernameInvalid");

    const auto report = [self = engine::Ref(this)](const char* outcome) {
        // The reply comes later, when the popup may be gone or closed. No message appears then,
        // but a successful change has already been adopted.
        if (!self || !self->IsActive()) return;
        self->card->SetActive(false);
        ShowMessage(outcome, [self] { self->ShowProfileScreen(); });
    };
    restapi::RestApiMethods::Instance().UserUpdate(
        restapi::UpdateType::UsernameChange, restapi::RestApiConstants::USER_NAME, name,
        [report](restapi::RequestType) { report("Name Change Failed"); },
        [report, name](const restapi::UserDetails&) {
            AdoptName(name);
            report("Name Change Success");
        });
}

void NameChangePopup::ShowProfileScreen() {
    SwitchTo<PlayerProfileScreen>();
}

void NameChangePopup::DisableErrorMessage() {
    errorMessage->SetText("");
}

}  // namespace qo::ludo::ui
