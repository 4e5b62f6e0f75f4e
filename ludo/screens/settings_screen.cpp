/*
 * Keeps the settings page in step with the stored switches: Init wires each toggle to its setter,
 * and Activate loads the stored values back onto the toggles. Activate also prepares the feedback
 * mail's address, which OnButton opens later. Logging out wipes the session, the user's files and
 * the settings before it returns to the login.
 */
#include "ludo/screens/settings_screen.h"

#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "engine/net/http.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"
#include "ludo/screens/in_game_menus.h"
#include "ludo/screens/login_screen.h"
#include "ludo/screens/main_menu_screen.h"
#include "ludo/session/game_manager.h"
#include "ludo/session/user_files.h"
#include "ludo/shell/deployment.h"
#include "ludo/shell/scene_handler.h"
#include "ludo/shell/static_strings.h"
#include "ludo/shell/switches.h"

namespace qo::ludo::ui {

namespace UserFiles = game::UserFiles;

void SettingsScreen::Init() {
    Screen::Init();
    soundToggle->Changed.Listen(&Switches::SetSound);
    musicToggle->Changed.Listen(&Switches::SetMusic);
    notificationToggle->Changed.Listen(&Switches::SetNotification);
    vibrationToggle->Changed.Listen(&Switches::SetVibration);
    selectLanguage->Changed.Listen(*this, [this](int) { OnTapDropdown(); });
}

void SettingsScreen::Activate() {
    Switches::Apply();
    // The quiet setter keeps these loaded values from coming back through the Changed listeners as
    // if the player had switched them.
    soundToggle->SetOnQuietly(Switches::IsOn(StaticStrings::SoundsKey));
    musicToggle->SetOnQuietly(Switches::IsOn(StaticStrings::MusicKey));
    notificationToggle->SetOnQuietly(Switches::IsOn(StaticStrings::NotificationKey));
    vibrationToggle->SetOnQuietly(Switches::IsOn(StaticStrings::VibrationsKey));

    const restapi::UserDetails profile = UserFiles::OwnProfile();
    const std::string subject = fmt::format("MY IDEA - {} {}", profile.username, profile.user_id);
    // The subject is escaped because it holds spaces and a name the player typed; an "&" in that
    // name would otherwise end the subject field of the address. It is rebuilt at each activation,
    // as the user may have changed.
    emailString = "mailto:" + Deployment::FeedbackMailAddress() + "?subject=" + engine::Http::Escape(subject);
    Screen::Activate();
}

void SettingsScreen::OnButton(const std::string& buttonName) {
    if (buttonName == "Button-MyIdea") engine::Device::OpenUrl(emailString);
    if (buttonName == "Button-Logout") Logout();
    Screen::OnButton(buttonName);
}

void SettingsScreen::OnBackKeyPressed() {
    // The overlay is set up with the table's screens and the main menu with the menus, so the
    // target must fit what is showing.
    if (SceneHandler::Instance()->IsShowingGame()) {
        SwitchTo<GamePlayOverlay>();
    } else {
        SwitchTo<MainMenuScreen>();
    }
}

void SettingsScreen::OnTapDropdown() {
    if (playButtonClick) playButtonClick();
}

void SettingsScreen::Logout() {
    game::GameManager& session = *game::GameManager::Instance();
    session.DeleteStoredSettingsData();
    session.resetAllData();
    UserFiles::Delete(UserFiles::kUserData);
    UserFiles::Delete(UserFiles::kOfflineMatchData);
    engine::Settings::DeleteAll();
    // Applied only after the settings are gone, so that the switches act on the emptied store and
    // not on the former player's choices.
    Switches::Apply();
    SwitchTo<LoginScreen>();
}

}  // namespace qo::ludo::ui
