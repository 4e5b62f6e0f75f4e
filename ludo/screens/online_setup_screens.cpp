/*
 * Lets the player choose the size and fee of a paid game, then asks whether they may join before
 * going on. The shared base shows one row of the fee table at a time and hands each chosen fee to
 * the session. CheckAdmission ends in OnAdmitted, where random play moves to the loading screen
 * and private play to the waiting room, or in the popup about too few coins. Both routes prepare
 * the online player before they switch screens.
 */
#include "ludo/screens/online_setup_screens.h"

#include "engine/device/device.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "ludo/screens/game_loading_screen.h"
#include "ludo/screens/match_making_screen.h"
#include "ludo/screens/menu_popups.h"
#include "ludo/session/game_manager.h"

namespace qo::ludo::ui {

using game::GameManager;
using utilityScripts::MyGameType;

// Notes whether the fee tables are still awaited, so that OnFrame can refresh the row when they
// arrive. Both toggles of each pair are allowed again, which lifts any limit left by an earlier
// SetTogglesIntractability.
void PaidSetupScreen::ActivateWithFees(MyGameType gameType) {
    GameManager::Instance()->requiredPlayers = 2;
    showsDefaultFees_ = GameManager::Instance()->IsAwaitingFeeTables();
    Restrict(_twoPlayersToggle, true, _fourPlayersToggle, true);
    Restrict(_normalModeToggle, true, _slingModeToggle, true);
    ActivateFor(gameType);
    OfferHint();
}

// Type 1 means two players and type 2 four. Any other type keeps the count but still returns to
// the first fee.
void PaidSetupScreen::OnSelectGameType(int type) {
    if (type == 1 || type == 2) SetPlayerCount(2 * type);
    ShowFeeRow(0);
}

void PaidSetupScreen::OnButton(const std::string& buttonName) {
    if (buttonName == "Button-Plus") return ShowFeeRow(betAmountIndex + 1);
    if (buttonName == "Button-Minus") return ShowFeeRow(betAmountIndex - 1);
    SetupScreen::OnButton(buttonName);
}

// Two and four players have separate tables. An index outside the chosen one returns before
// anything changes, so with three rows Plus does nothing at index 2, and Minus does nothing at
// index 0.
void PaidSetupScreen::ShowFeeRow(int index) {
    const game::GameTypeData& choice = GameManager::Instance()->gameTypeData;
    const bool isForTwo = choice.playerCount == utilityScripts::PlayerCount::TwoPlayer;
    const game::FeeTable& rows = isForTwo ? choice.twoPlayersMatchData : choice.fourPlayersMatchData;
    if (index < 0 || index >= std::ssize(rows)) return;
    betAmountIndex = index;
    SetBetAmount(rows[index]);
}

void PaidSetupScreen::SetBetAmount(const game::GameMatchData& row) {
    // The row's own betIndex is handed on, not its position in the table.
    GameManager::Instance()->ChooseFee(row.betIndex, row.betAmount);
    betAmountText->SetText(fmt::format("Win {} tokens. Pay {}", row.winningAmount, row.betAmount));
}

void PaidSetupScreen::Restrict(engine::Ref<engine::Toggle> first, bool allowFirst,
                               engine::Ref<engine::Toggle> second, bool allowSecond) {
    first->SetInteractable(allowFirst);
    second->SetInteractable(allowSecond);
    // Exactly one allowed toggle is switched on. With both allowed, or neither, the current choice
    // stays.
    if (allowFirst != allowSecond) (allowFirst ? first : second)->SetOn(true);
}

void PaidSetupScreen::OnFrame() {
    // The console's own prices may arrive while the default ones are shown.
    if (showsDefaultFees_ && !GameManager::Instance()->IsAwaitingFeeTables()) {
        // Cleared so that the refresh happens once per opening. It starts again at the first row,
        // as the old position may mean another fee in the new table.
        showsDefaultFees_ = false;
        ShowFeeRow(0);
    }
    if (!engine::Device::IsReachable()) ShowMessage(kNetworkError, [this] { OnBackButtonClick(); });
}

// The answer arrives through one of two callbacks, so whatever depends on it belongs in OnAdmitted
// and not after this call.
void PaidSetupScreen::CheckAdmission() {
    FinishHint();
    GameManager& session = *GameManager::Instance();
    session.CanJoinReq(
        session.userID, session.accessToken, session.betIndex, [this] { OnAdmitted(); },
        [] { Open<InsufficientCoinsPopup>(); });
}

void PlayOnlineScreen::Activate() {
    ActivateWithFees(MyGameType::PlayOnline);
    GameManager::Instance()->providedBotType = restapi::BotType::Hard;
}

// The base class runs first, because the required number is read from the player count it has just
// updated.
void PlayOnlineScreen::OnSelectGameType(int type) {
    PaidSetupScreen::OnSelectGameType(type);
    GameManager& session = *GameManager::Instance();
    session.requiredPlayers = static_cast<int>(session.gameTypeData.playerCount);
}

void PlayOnlineScreen::SetTogglesIntractability(bool twoPlayerToggle, bool fourPlayerToggle, bool normalMode,
                                                bool slingMode) {
    Restrict(_twoPlayersToggle, twoPlayerToggle, _fourPlayersToggle, fourPlayerToggle);
    Restrict(_normalModeToggle, normalMode, _slingModeToggle, slingMode);
    ShowFeeRow(betAmountIndex);
}

void PlayOnlineScreen::OnAdmitted() {
    GameManager::Instance()->PrepareOnlinePlayer();
    SwitchTo<GameLoadingScreen>();
    engine::Log::Info("[Play Online Mode] : Match Making Began");
}

void PlayWithFriendsScreen::Activate() {
    ActivateWithFees(MyGameType::PlayWithFriends);
    OnSelectRoomOptions(1);
}

// The typed code is dropped on leaving, so the next opening starts with an empty field.
void PlayWithFriendsScreen::Deactivate() {
    roomCodeInputField->SetText("");
    PaidSetupScreen::Deactivate();
}

// Joining opens the code entry and hides the mode selection, since those choices are the
// creator's; creating does the reverse. An old error is cleared even when the type is unknown.
void PlayWithFriendsScreen::OnSelectRoomOptions(int type) {
    DisableErrorMessage();
    if (type != 1 && type != 2) return;
    const bool joins = type == 2;
    roomOptionsType = joins ? RoomOptions::Join : RoomOptions::Create;
    roomCodeInputField->SetInteractable(joins);
    _codeEntry->SetActive(joins);
    _gameModeSelection->SetActive(!joins);
}

void PlayWithFriendsScreen::SetTogglesIntractability(bool normalMode, bool slingMode) {
    Restrict(_normalModeToggle, normalMode, _slingModeToggle, slingMode);
}

void PlayWithFriendsScreen::DisableErrorMessage() {
    errorMessageText->SetText("");
}

void PlayWithFriendsScreen::OnAdmitted() {
    // An empty code is noticed only after admission has been granted. The player then stays on
    // this screen with the error shown, and the session's room is left untouched.
    const bool joins = roomOptionsType == RoomOptions::Join;
    if (joins && roomCodeInputField->Text().empty())
        return ShowError(errorMessageText, "Please enter the room code");

    GameManager& session = *GameManager::Instance();
    // The waiting room learns its task through the session: a joiner passes on the typed code, a
    // creator an empty one.
    session.roomID = joins ? roomCodeInputField->Text() : "";
    session.PrepareOnlinePlayer();
    SwitchTo<MatchMakingScreen>();
}

}  // namespace qo::ludo::ui
