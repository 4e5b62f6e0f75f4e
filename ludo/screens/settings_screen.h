#pragma once

#include "ludo/screens/screen.h"

namespace engine {
class Dropdown;
class Toggle;
}  // namespace engine

namespace qo::ludo::ui {

/// The switches for sound, music, notifications and vibration, the feedback mail, and logging out.
class SettingsScreen : public Screen {
public:
    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Toggle> musicToggle;
    engine::Ref<engine::Toggle> notificationToggle;
    engine::Ref<engine::Toggle> vibrationToggle;
    engine::Ref<engine::Dropdown> selectLanguage;
    std::string emailString;

    using Screen::Activate;
    void Init() override;
    void Activate() override;
    void OnBackKeyPressed() override;
    void OnTapDropdown();

private:
    void OnButton(const std::string& buttonName) override;
    void Logout();
};

}  // namespace qo::ludo::ui
