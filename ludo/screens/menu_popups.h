#pragma once

#include "ludo/screens/screen.h"

namespace engine {
class InputField;
}

namespace qo::ludo::ui {

/// Asks, over the main menu, whether to end the application.
class ExitGamePopup : public Screen {
public:
    void OnBackKeyPressed() override;

private:
    void OnButton(const std::string& buttonName) override;
};

/// Says that the player cannot afford a table.
class InsufficientCoinsPopup : public Screen {
public:
    void OnBackKeyPressed() override { Deactivate(); }

private:
    void OnButton(const std::string& buttonName) override;
};

/// Sends a new user name to the backend.
class NameChangePopup : public Screen {
public:
    engine::Ref<engine::InputField> ip_name;
    engine::Ref<engine::Label> errorMessage;
    /// Put away while the outcome is told.
    engine::Ref<engine::Object> card;

    using Screen::Activate;
    void Activate() override;
    void OnBackKeyPressed() override { ShowProfileScreen(); }
    void UpdatePlayerName();
    void ShowProfileScreen();
    void DisableErrorMessage();

private:
    void OnButton(const std::string& buttonName) override;
};

}  // namespace qo::ludo::ui
