/*
 * Runs the hub between games: it shows the stored profile and the wallet's balance, and opens the
 * set-up screens. The session's game type steers the network path: PlayOverNetwork sets it,
 * successResponse stores a fresh record, and OnRelayLoginSuccess opens the screen that fits the
 * type, or none for None. Balances come back through the wallet's event, which updates the label
 * and the stored profile. In a tournament none of this is shown; the result is reported and the
 * app returns to the host.
 */
#include "ludo/screens/main_menu_screen.h"

#include "engine/core/random.h"
#include "engine/device/settings.h"
#include "ludo/gameplay/hud/tutorial_manager.h"
#include "ludo/screens/loading_screen.h"
#include "ludo/screens/login_screen.h"
#include "ludo/screens/menu_popups.h"
#include "ludo/screens/offline_setup_screens.h"
#include "ludo/screens/online_setup_screens.h"
#include "ludo/screens/own_picture.h"
#include "ludo/screens/profile_screens.h"
#include "ludo/screens/settings_screen.h"
#include "ludo/session/coin_manager.h"
#include "ludo/session/player_data.h"
#include "ludo/session/stored_settings_constants.h"
#include "ludo/session/user_files.h"
#include "ludo/shell/event_dispatcher.h"

namespace qo::ludo::ui {
namespace {

using common::StoredSettingsConstants::MAIN_SCREEN;
using game::GameManager;
using restapi::RequestType;
using restapi::UserDetails;
using tutorial::TutorialManager;
using utilityScripts::MyGameType;
namespace Log = engine::Log;
namespace Settings = engine::Settings;
namespace UserFiles = game::UserFiles;

constexpr int kLeaverRank = 4;
/// A console that never answers must not keep the player from the host.
constexpr double kLongestReportSeconds = 10;

// Takes the record by value, so clearing the matches leaves the caller's own copy as it was.
void SaveWithoutMatches(UserDetails record) {
    record.match_data.ResetMatchData();
    UserFiles::Save(UserFiles::kOfflineMatchData, record);
}

}  // namespace

void MainMenuScreen::Activate() {
    GameManager& session = *GameManager::Instance();
    // Must come before Screen::Activate, so that a tournament player goes to the host without the
    // hub being opened.
    if (session.IsTournament()) return LeaveTournament();

    Screen::Activate();
    usernameText->SetText(session.userName);
    playerID->SetText(fmt::format("Player Id : {}", session.userID));
    livesText->SetNumber(CoinManager::Instance()->GetLivesData());
    Dismiss<LoginScreen>();
    Dismiss<LoadingScreenSilent>();
    ShowStoredProfile();

    Log::Info("ReplayGame {}", session.replayGame);
    // The flag is cleared as it is read, so one replay request opens one screen and the next visit
    // shows the plain menu. Returning here also keeps the game type of the last game, which Replay
    // needs and the next step resets.
    if (std::exchange(session.replayGame, false)) return Replay();

    // Must precede successResponse: with PlayOnline left over from the last game, the refresh
    // below would switch straight to the online set-up screen.
    session.gameTypeData.gameType = MyGameType::None;
    if (engine::Device::IsReachable()) {
        Log::Info("tag:Loading");
        successResponse(FreshRecord());
    }
    // The hint returns on each plain visit until the computer game button has stored a 1.
    if (Settings::GetInt(MAIN_SCREEN) != 1)
        TutorialManager::Instance()->ShowTutorialStep(tutorial::TutorialType::MainScreen);
}

void MainMenuScreen::LeaveTournament() {
    const GameManager& session = *GameManager::Instance();
    // The report's two callbacks and the timer all share this function. Each may fire after the
    // screen is gone, hence the check of the reference; if more than one fires, Exit acts on the
    // first alone.
    const auto exit = [self = engine::Ref(this)] {
        if (self) self->Exit();
    };
    const bool isSent = CoinManager::Instance()->OnFinishTournament(session.userID, session.accessToken,
                                                                    session.tournamentContestId, kLeaverRank,
                                                                    session.isGuest, exit, exit);
    // With no report under way there is no answer to wait for, so it leaves at once.
    if (!isSent) return Exit();
    Open<LoadingScreen>();
    After(kLongestReportSeconds, exit);
}

void MainMenuScreen::ShowStoredProfile() {
    const std::optional<UserDetails> stored = UserFiles::Load(UserFiles::kUserData);
    // Makes the offline file once, from the stored profile or, on a first run, from an empty
    // record. An existing file is left alone and keeps its matches.
    if (!UserFiles::Load(UserFiles::kOfflineMatchData)) SaveWithoutMatches(stored.value_or(UserDetails()));
    if (stored) {
        UpdateUserDetail(UserFiles::OwnProfile(), /*local=*/true);
    } else {
        // Pass-and-play may have left another name here.
        GameManager::Instance()->nameMy = GameManager::Instance()->userName;
        ShowOwnPicture(profilePicture);
    }
}

void MainMenuScreen::Replay() {
    const engine::Ref<ScreenBase> before = ScreenFactory::Instance()->currentScreen;
    switch (const MyGameType gameType = GameManager::Instance()->gameTypeData.gameType) {
        case MyGameType::PlayOnline:
        case MyGameType::PlayWithFriends: PlayOverNetwork(gameType); break;
        case MyGameType::VsComputer: SwitchTo<VsComputerScreen>(); break;
        case MyGameType::PassAndPlay: Open<PassAndPlayScreen>(); break;
        case MyGameType::None: break;
    }
    // A replay may open nothing, as with None, so the screen is remembered only if the current one
    // has changed. OnShow then makes it current again, and clears the reference so that this
    // happens once.
    if (ScreenFactory::Instance()->currentScreen != before)
        reopened_ = ScreenFactory::Instance()->currentScreen;
}

void MainMenuScreen::OnShow() {
    if (reopened_) ScreenFactory::Instance()->OverrideCurrentScreen(std::exchange(reopened_, {}));
}

void MainMenuScreen::OnEnable() {
    CoinManager& wallet = *CoinManager::Instance();
    UpdateCoins(wallet.GetCoinsAmount());
    // Uses the overload with an amount, which only writes the label. The one without asks the
    // wallet again, and its answer would come back to this listener.
    wallet.OnCoinsAmountChanges.Listen(*this, [this](CoinManager::Coins amount) {
        UpdateCoins(amount);
        // The profile shows the record, which was stored before the balance had arrived.
        UserFiles::Save(UserFiles::kUserData, FreshRecord());
    });
    EventDispatcher::UpdateCoinEvent.Listen(*this, [this] { UpdateCoins(); });
}

void MainMenuScreen::OnDisable() {
    EventDispatcher::UpdateCoinEvent.Remove(*this);
    // The wallet and the hints are checked because either may already be gone when the screen is
    // disabled.
    if (const auto wallet = CoinManager::Instance()) wallet->OnCoinsAmountChanges.Remove(*this);
    if (const auto hints = TutorialManager::Instance()) hints->DisableTutorial();
}

void MainMenuScreen::OnButton(const std::string& buttonName) {
    if (buttonName == "Button-PlayOnline") {
        PlayOverNetwork(MyGameType::PlayOnline);
    } else if (buttonName == "Button-PlayWithFriends") {
        PlayOverNetwork(MyGameType::PlayWithFriends);
    } else if (buttonName == "Button-VsComputer") {
        Settings::SetInt(MAIN_SCREEN, 1);
        SwitchTo<VsComputerScreen>();
    } else if (buttonName == "Button-Pass&Play") {
        SwitchTo<PassAndPlayScreen>();
    } else if (buttonName == "Button-Settings") {
        SwitchTo<SettingsScreen>();
    } else if (buttonName == "Button-Profile") {
        SwitchTo<PlayerProfileScreen>();
    } else if (buttonName == "Button-Login") {
        Deactivate();
        Exit();
    }
}

void MainMenuScreen::OnBackKeyPressed() {
    Log::Info("BACKKEY MM");
    Open<ExitGamePopup>();
}

void MainMenuScreen::PlayOverNetwork(MyGameType gameType) {
    if (!engine::Device::IsReachable()) return ShowMessage(kNetworkError);
    // Set before successResponse, which ends in OnRelayLoginSuccess, where this type picks the
    // screen to open. Offline, the type is left untouched.
    GameManager::Instance()->gameTypeData.gameType = gameType;
    Log::Info("tag:Loading");
    successResponse(FreshRecord());
}

UserDetails MainMenuScreen::FreshRecord() {
    UserDetails record = UserFiles::OwnProfile();
    record.username = GameManager::Instance()->userName;
    record.coin = static_cast<int>(CoinManager::Instance()->GetCoinsAmount());
    return record;
}

// Fills the player data, the file, the settings and the session before the last call, which may
// switch to a set-up screen; that screen then finds the new values in place.
void MainMenuScreen::successResponse(const UserDetails& record) {
    Dismiss<LoadingScreen>();
    game::PlayerData::Instance().userData = record;
    Log::Info("[Main Menu Screen] : {}", ToJsonText(record));
    UserFiles::Save(UserFiles::kUserData, record);
    Settings::SetInt(GameManager::SelectedAvatar, record.avatar_id);
    Settings::Save();
    UpdateUserDetail(record, /*local=*/false);
    OnRelayLoginSuccess();
}

void MainMenuScreen::OnRelayLoginSuccess() {
    const MyGameType gameType = GameManager::Instance()->gameTypeData.gameType;
    if (gameType == MyGameType::PlayOnline) SwitchTo<PlayOnlineScreen>();
    if (gameType == MyGameType::PlayWithFriends) SwitchTo<PlayWithFriendsScreen>();
}

// Copies the record into the session and asks for a new balance. A local record is also written to
// the file; successResponse passes false because it has just saved the same record.
void MainMenuScreen::UpdateUserDetail(const UserDetails& record, bool local) {
    GameManager& session = *GameManager::Instance();
    session.nameMy = record.username;
    session.payoutCoins = record.coin;
    session.payoutCrystal = record.crystal;
    session.currentAvatarId = record.avatar_id;
    // Packs four fields into one relay name: username Ann, user id 42, avatar 3 and facebook id 7
    // give "Ann;42;3;7". Whoever splits it depends on this order.
    session.relayUserName =
        fmt::format("{};{};{};{}", record.username, record.user_id, record.avatar_id, record.facebook_id);
    ShowOwnPicture(profilePicture);
    if (local) UserFiles::Save(UserFiles::kUserData, record);
    UpdateCoins();
}

void MainMenuScreen::UpdateCoins() {
    const GameManager& session = *GameManager::Instance();
    // The answer comes through the wallet's event.
    CoinManager::Instance()->GetCoinsAmountReq(session.userID, session.accessToken, session.isGuest, {}, {});
}

void MainMenuScreen::UpdateCoins(std::int64_t amount) {
    coinsText->SetText(CoinManager::ToText(amount));
}

void MainMenuScreen::Exit() {
    // Tournament callbacks, the timeout and the login button can all end here, so a second call
    // does nothing.
    if (std::exchange(hasExited_, true)) return;
    Log::Error("should exit");
    Log::Info("Quit Called...");
    engine::Device::QuitToHost();
}

void MainMenuScreen::errorResponse(RequestType requestType) {
    Dismiss<LoadingScreen>();
    switch (requestType) {
        case RequestType::HttpError:
        case RequestType::NetworkError: return ShowMessage(kNetworkError);
        case RequestType::UserDoesNotExists:
        case RequestType::InvalidAccessToken:
            // An unknown user or a refused token makes the stored sign-in useless, so it is
            // deleted before the login screen opens. The message comes after the switch, to appear
            // over the new screen.
            GameManager::Instance()->DeleteStoredSettingsData();
            SwitchTo<LoginScreen>();
            return ShowMessage("Please Login Again");
        default: return ShowMessage("Unknown error : Try again");
    }
}

void MainMenuScreen::UserUpdateSuccess(const UserDetails& record) {
    game::PlayerData::Instance().userData = record;
    Dismiss<LoadingScreen>();
    // An existing offline record keeps its other fields and loses its matches; the new record is
    // used only if there is none.
    SaveWithoutMatches(UserFiles::Load(UserFiles::kOfflineMatchData).value_or(record));
    UserFiles::Save(UserFiles::kUserData, record);
}

void MainMenuScreen::DisableLoadingOnTimeOut() {
    Dismiss<LoadingScreen>();
    ShowMessage(kNetworkError);
}

std::string MainMenuScreen::ConvertNumber(int num) {
    return MyExtensions::Abbreviated(num);
}

int MainMenuScreen::GetRandomCoins() {
    constexpr int kFewest = 500;
    constexpr int kBeyondMost = 1000;
    return engine::Random().Range(kFewest, kBeyondMost);
}

}  // namespace qo::ludo::ui
