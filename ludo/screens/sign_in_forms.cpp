/*
 * Checks what is typed into the guest, name and sign-up forms and, where a name is enough, makes
 * up the identity on the device. GuestScreen and UsernameScreen share NameForm: a press leads to
 * the name check, and SignIn then puts a random id, a token and the name into the GameManager and
 * opens the main menu. SignUpScreen stops after its check and shows the first problem; its success
 * and failure methods deal with a result handed in by a caller.
 */
#include "ludo/screens/sign_in_forms.h"

#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "ludo/screens/loading_screen.h"
#include "ludo/screens/login_screen.h"
#include "ludo/screens/main_menu_screen.h"
#include "ludo/screens/sign_in_popups.h"
#include "ludo/session/game_manager.h"
#include "ludo/session/stored_settings_constants.h"
#include "ludo/shell/my_extensions.h"
#include "sdk/data/text.h"

namespace qo::ludo::ui {
namespace {

using namespace common::StoredSettingsConstants;
using MyExtensions::CharacterCount;

constexpr int kShortestName = 3;
constexpr int kShortestPassword = 3;
constexpr int kLowestUserId = 100;
constexpr int kHighestUserId = 9998;
constexpr size_t kTokenLength = 32;
constexpr std::string_view Characters = "0123456789abcdef";

/// It is only stored; no service ever sees it.
std::string MakeUpToken() {
    std::string token(kTokenLength, ' ');
    // Every space is overwritten by a draw of its own, which gives 32 hexadecimal digits.
    for (char& digit : token) digit = engine::Random().Pick(Characters);
    return token;
}

}  // namespace

void NameForm::Activate() {
    Screen::Activate();
    // The screen object is reused, so a name or an error from the last visit has to be cleared.
    userNameInput->SetText("");
    errorMessageText->SetText("");
}

bool NameForm::IsNameLongEnough() const {
    return CharacterCount(userNameInput->Text()) >= kShortestName;
}

void NameForm::RefuseName() {
    ShowError(errorMessageText, "Username Invalid");
}

void NameForm::SignIn(bool asGuest) {
    engine::Settings::SetInt(GUEST_LOGIN, asGuest ? 1 : 0);
    // Passes 9999 as the upper end, which Range leaves out, so that ids run from 100 to 9998.
    const int userId = engine::Random().Range(kLowestUserId, kHighestUserId + 1);
    game::GameManager::Instance()->SetUserDetails(userId, MakeUpToken(), userNameInput->Text());
    Dismiss<LoadingScreen>();
    SwitchTo<MainMenuScreen>();
}

void GuestScreen::OnButton(const std::string& buttonName) {
    if (buttonName == "Button-Play") Submit();
    Screen::OnButton(buttonName);
}

void GuestScreen::OnBackKeyPressed() {
    SwitchTo<LoginScreen>();
}

void GuestScreen::Submit() {
    // Without a connection the press is dropped silently; the tint that OnFrame gives the button
    // is the player's only sign of it.
    if (!engine::Device::IsReachable()) return;
    // The length is taken from the text as typed, so three spaces would be long enough; the test
    // of the trimmed text refuses them.
    if (KUVSDK::Trimmed(userNameInput->Text()).empty() || !IsNameLongEnough()) return RefuseName();
    engine::Log::Info("tag:Loading");
    LoginScreen::SetCurrentLoginType(utilityScripts::LoginType::Guest);
    SignIn(/*asGuest=*/true);
    // Only the guest form stores the starting coins; UsernameScreen signs in without touching that
    // setting.
    engine::Settings::SetInt(INITIAL_COINS, INITIAL_COIN_AMOUNT);
}

void UsernameScreen::OnButton(const std::string& buttonName) {
    if (buttonName != "Button-Play") return;
    if (!IsNameLongEnough()) return RefuseName();
    SignIn(/*asGuest=*/false);
}

void UsernameScreen::OnLoginFailed(int code, const std::string& /*message*/) {
    Dismiss<LoadingScreen>();
    Deactivate();
    // ForceLink is the one code that leads on to a popup; for the others, closing the loading
    // screen and this one is all that happens.
    if (restapi::RequestType{code} == restapi::RequestType::ForceLink) Open<ForceLinkPopup>();
}

void SignUpScreen::Activate() {
    Screen::Activate();
    for (const auto& field : {emialInput, passwordInput, passwordConfInput}) field->SetText("");
    errorMessageText->SetText("");
}

void SignUpScreen::OnButton(const std::string& buttonName) {
    if (buttonName == "Button-SignUp") Submit();
    Screen::OnButton(buttonName);
}

void SignUpScreen::Submit() {
    if (!engine::Device::IsReachable()) return;
    if (const std::optional<std::string> problem = FirstProblem()) ShowError(errorMessageText, *problem);
}

std::optional<std::string> SignUpScreen::FirstProblem() const {
    // The tests follow the order of the fields, and the first failure wins. With "ab" and "abc" as
    // the two passwords the player reads about the length, and about the mismatch only once the
    // first is long enough.
    const std::string& password = passwordInput->Text();
    if (emialInput->Text().empty()) return "Please enter your email";
    if (CharacterCount(password) < kShortestPassword)
        return fmt::format("Password: {} characters or more", kShortestPassword);
    if (password != passwordConfInput->Text()) return "The passwords do not match";
    return std::nullopt;
}

void SignUpScreen::ShowLoginScreen() {
    SwitchTo<LoginScreen>();
}

void SignUpScreen::OnSignUpSuccess(const restapi::SignUpResponse& /*response*/) {
    Dismiss<LoadingScreen>();
    // The login opens when the popup is closed, not before. The callback holds `this`, so the
    // screen has to outlive the popup.
    ShowMessage("VerificationMailSent", [this] { ShowLoginScreen(); });
}

void SignUpScreen::OnSignUpFailed(int /*code*/, const std::string& message) {
    // The message is an argument and not the format itself, so braces in it are logged as they
    // are.
    engine::Log::Info("{}", message);
    Dismiss<LoadingScreen>();
    ShowError(errorMessageText, message);
}

}  // namespace qo::ludo::ui
