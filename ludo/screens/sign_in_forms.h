#pragma once

#include <optional>
#include <string>

#include "ludo/rest/responses.h"
#include "ludo/screens/screen.h"
#include "ludo/shell/network_interactable_button.h"

namespace engine {
class InputField;
}

namespace qo::ludo::ui {

/// A form that asks for a name, and makes up an identity to store with it.
class NameForm : public Screen {
public:
    engine::Ref<engine::InputField> userNameInput;
    engine::Ref<engine::Label> errorMessageText;

    using Screen::Activate;
    void Activate() override;

protected:
    bool IsNameLongEnough() const;
    void RefuseName();
    void SignIn(bool asGuest);
};

/// Signs in as a guest.
class GuestScreen : public NameForm {
public:
    engine::Refs<NetworkInteractableButton> buttons;

    void OnBackKeyPressed() override;

private:
    void OnFrame() override { TintByNetwork(buttons); }
    void OnButton(const std::string& buttonName) override;
    void Submit();
};

/// Asks a registered player who has no name for one.
class UsernameScreen : public NameForm {
public:
    void OnLoginFailed(int code, const std::string& message);

private:
    void OnButton(const std::string& buttonName) override;
};

/// Checks the fields of a new account. Accounts are the host's business, so nothing is sent.
class SignUpScreen : public Screen {
public:
    engine::Ref<engine::InputField> emialInput;
    engine::Ref<engine::InputField> passwordInput;
    engine::Ref<engine::InputField> passwordConfInput;
    engine::Ref<engine::Label> errorMessageText;
    engine::Refs<NetworkInteractableButton> buttons;

    using Screen::Activate;
    void Activate() override;
    void OnBackKeyPressed() override { ShowLoginScreen(); }
    void ShowLoginScreen();
    void OnSignUpSuccess(const restapi::SignUpResponse& response);
    void OnSignUpFailed(int code, const std::string& message);

private:
    void OnFrame() override { TintByNetwork(buttons); }
    void OnButton(const std::string& buttonName) override;
    void Submit();
    /// What the player is to mend first, if anything.
    std::optional<std::string> FirstProblem() const;
};

}  // namespace qo::ludo::ui
