/*
 * Turns the host's configuration into a playable session and leads the player to the first screen.
 * FillGameConfig takes over the identity, leaves any relay room, clears the last match, asks for
 * the fee tables and activates the main scene; StartSequence then chooses between matchmaking and
 * the main menu. The fee reply may land after the player has picked a row, and `hasChosenFee_`
 * decides whether it may still move that choice. Other code reads the outcome from the public
 * fields.
 */
#include "ludo/session/game_manager.h"

#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "framework/web/authorized_request.h"
#include "ludo/net/relay_manager.h"
#include "ludo/screens/game_loading_screen.h"
#include "ludo/screens/loading_screen.h"
#include "ludo/screens/main_menu_screen.h"
#include "ludo/session/coin_manager.h"
#include "ludo/session/service_replies.h"
#include "ludo/session/stored_settings_constants.h"
#include "ludo/shell/scene_handler.h"
#include "sdk/host/kuv_game_config.h"

namespace qo::ludo::game {
namespace {

using namespace common::StoredSettingsConstants;
using namespace utilityScripts;
namespace Log = engine::Log;
namespace Settings = engine::Settings;

constexpr int kLevelCount = 150;
constexpr float kFirstLevelXp = 1000;
constexpr double kTournamentLeadInSeconds = 2;

}  // namespace

void GameManager::OnCreate() {
    GetObject().KeepAcrossScenes();
    currentAvatarId = Settings::GetInt(SelectedAvatar);
    engine::Device::SetKeepAwake(true);
    PopulatePlayerXpLevels();
    // These rows serve until the backend's tables replace them. FillMatchesData skips empty
    // tables, so the two-player table keeps a first row, which the calls to front() rely on.
    gameTypeData.twoPlayersMatchData = {{1, 100, 200}, {2, 200, 400}, {3, 300, 600}};
    gameTypeData.fourPlayersMatchData = {{10, 100, 200}, {11, 200, 400}, {12, 300, 600}};
}

void GameManager::PopulatePlayerXpLevels() {
    for (int level = 1; level <= kLevelCount; ++level) {
        // The total grows with the level to the power 1.5, cut to a whole number: level 1 ends at
        // 1000, level 2 at 2828 and level 4 at 8000.
        xpData.push_back(static_cast<int>(static_cast<float>(std::pow(level, 1.5)) * kFirstLevelXp));
    }
}

void GameManager::FillGameConfig(const KUVSDK::KUVGameConfig& config) {
    // Comes first because the request for the tables below needs the new token and console
    // address. On a bad id the session in progress is left untouched.
    if (!UpdateUserDetail(config)) {
        Log::Error("Ludo needs a whole number as Profile.id, and was given \"{}\"", config.Profile.id);
        engine::Device::QuitToHost();
        return;
    }
    // The host may send another configuration at any moment, even in the middle of a match. A master who
    // stayed in that room without a table would hold up the others for good.
    networking::RelayManager::Instance()->LeaveRoomAndDisconnect();
    // Without this, a result accepted or still pending from the last match would make the wallet
    // refuse the next one.
    CoinManager::Instance()->BeginGame();
    resetAllData();
    betAmount = 0;
    // Lets the tables requested below set the row again; a choice made under the previous
    // configuration no longer counts.
    hasChosenFee_ = false;
    // Tournament entrants are matched on this row, also those whose request for the tables fails.
    if (IsTournament()) betIndex = gameTypeData.twoPlayersMatchData.front().betIndex;

    GetMatchesData(accessToken, std::bind_front(&GameManager::FillMatchesData, this), {});
    SceneHandler::Instance()->ActivateMainScene();
}

bool GameManager::UpdateUserDetail(const KUVSDK::KUVGameConfig& config) {
    const std::optional<int> id = config.ProfileNumber();
    if (!id) return false;

    gameConfig = std::make_shared<KUVSDK::KUVGameConfig>(config);
    userID = *id;
    accessToken = config.AuthToken;
    Log::HideSecret(accessToken);
    avatarURL = config.Profile.image;
    userName = nameMy = config.Profile.name;
    isGuest = config.IsGuest();
    developerConsoleURL = config.DeveloperConsoleURL;
    userURL = config.UserURL;

    if (IsTournament()) {
        gameTypeData.gameType = MyGameType::PlayOnline;
        // Any value other than "TWO" makes a four-player game.
        gameTypeData.playerCount =
            config.player_number == "TWO" ? PlayerCount::TwoPlayer : PlayerCount::FourPlayer;
        gameTypeData.gameMode = config.IsNormalGame() ? MyGameMode::Normal : MyGameMode::Sling;
        tokenColorId = gameplay::PlayerColors::Red;
        requiredPlayers = static_cast<int>(gameTypeData.playerCount);
        tournamentContestId = config.ContestId;
    }
    return true;
}

bool GameManager::IsTournament() const {
    // Before the host has sent a configuration the answer is no, and StartSequence would open the
    // main menu.
    if (!gameConfig) return false;
    Log::Info("testTournament {}", gameConfig->player_number);
    return gameConfig->IsBoardTournament();
}

void GameManager::StartSequence() {
    if (IsTournament()) {
        BeginTournamentMatchMaking();
    } else {
        ScreenFactory::Instance()->Activate<ui::MainMenuScreen>();
    }
}

engine::Routine GameManager::StartTournamentMatchMaking() {
    co_await engine::Seconds(kTournamentLeadInSeconds);
    // From here on canDoFirstOpen is true in a tournament as well.
    firstOpen = false;
    ScreenFactory::Instance()->Deactivate<ui::LoadingScreen>();
    BeginTournamentMatchMaking();
}

void GameManager::BeginTournamentMatchMaking() {
    PrepareOnlinePlayer();
    Log::Info("[Play Online Mode] : Match Making Began");
    ScreenFactory::Instance()->Activate<ui::GameLoadingScreen>();
}

void GameManager::PrepareOnlinePlayer() {
    constexpr int kNotInRoom = -1;
    // Builds a new object each time, so whoever holds the earlier pointer keeps the old player.
    // The avatar id is narrowed to a byte and has to stay within 0 to 255, as 256 would arrive as
    // 0.
    myPlayerInfo = std::make_shared<networking::User>(kNotInRoom, userID, nameMy, tokenColorId,
                                                      gameplay::PlayerType::Real,
                                                      static_cast<std::uint8_t>(currentAvatarId));
}

void GameManager::resetAllData() {
    Log::Info("GAME MANAGER RESET");
    gameSceneStarted = false;
    // These three lists keep a fixed number of blank entries, so a slot can be written by index;
    // the lists cleared below start empty and grow.
    opponentsIDs.assign(kOpponentSlots, {});
    opponentsAvatars.assign(kOpponentSlots, {});
    opponentsNames.assign(kOpponentSlots, {});
    opponentUserName.clear();
    opponentUserId.clear();
    opponentUserAvatar.clear();
    roomID.clear();
    isJoinedLobby = false;
    roomOwner = false;
    opponentPlayerInfo.clear();
    playerXp = -1;
}

void GameManager::GetMatchesData(const std::string& token, FeeTablesCallback onSuccess, Callback /*onFail*/) {
    isAwaitingFeeTables_ = true;
    framework::AuthorizedGet(*this, developerConsoleURL + "/api/ludo-fees", token)
        .SetOnSuccessDelegate([this, onSuccess](Web&, const Web::Response& response) {
            // Cleared before the reply is read, so a reply that holds no tables also ends the
            // wait, although `onSuccess` is not called.
            isAwaitingFeeTables_ = false;
            const auto tables = ServiceReplies::Fees(response.GetText());
            if (tables && onSuccess) onSuccess(tables->twoPlayers, tables->fourPlayers);
        })
        .SetOnFailureDelegate([this](Web&, const Web::Response&) { isAwaitingFeeTables_ = false; })
        .Connect();
}

void GameManager::FillMatchesData(FeeTable twoPlayers, FeeTable fourPlayers) {
    if (!twoPlayers.empty()) gameTypeData.twoPlayersMatchData = std::move(twoPlayers);
    if (!fourPlayers.empty()) gameTypeData.fourPlayersMatchData = std::move(fourPlayers);
    // A player who has chosen row 11 keeps it when the tables arrive late. Without a choice the
    // first two-player row is taken, whatever the number of players.
    if (!hasChosenFee_) betIndex = gameTypeData.twoPlayersMatchData.front().betIndex;
}

void GameManager::ChooseFee(int rowId, int amount) {
    betIndex = rowId;
    betAmount = amount;
    hasChosenFee_ = true;
}

void GameManager::CanJoinReq(int /*userId*/, const std::string& /*token*/, int /*tableId*/,
                             const Callback& onSuccess, const Callback& /*onFail*/) {
    if (onSuccess) onSuccess();
}

void GameManager::DeleteStoredSettingsData() {
    for (const char* key : {USER_ID, GUEST_LOGIN, SelectedAvatar}) Settings::Delete(key);
    // The token lies in the credential store and not among the settings, so it needs a call of its
    // own.
    engine::Credentials::Delete(ACCESS_TOKEN);
    Settings::Save();
}

void GameManager::SetUserDetails(int userId, const std::string& token, const std::string& name) {
    // With a host configuration the session takes its identity from there, and the arguments are
    // only stored. Without one, the fields in memory stay as they are.
    if (gameConfig) {
        userID = gameConfig->ProfileNumber().value_or(userID);
        accessToken = gameConfig->AuthToken;
        nameMy = gameConfig->Profile.name;
    }
    Settings::SetInt(USER_ID, userId);
    engine::Credentials::Set(ACCESS_TOKEN, token);
    Settings::SetString(USER_NAME, name);
}

void GameManager::UpdateFreeCoinsTime() {
    // A countdown still running would go on beside the new one, and the two together would take
    // off two seconds for each one that passes.
    freeCoinTimeRoutine.Stop();
    freeCoinTimeRoutine = Run(CheckForFreeCoins());
}

engine::Routine GameManager::CheckForFreeCoins() {
    // Starting from 2, the event brings 1, 0 and -1, one second apart, and then the routine ends.
    // The last value is therefore -1 and not 0, and a start below 0 raises nothing.
    while (nextfreeCoinsRewardTime >= 0) {
        --nextfreeCoinsRewardTime;
        co_await engine::RealSeconds(1);
        onFreeCoinsTimeChanged.Raise(static_cast<float>(nextfreeCoinsRewardTime));
    }
}

}  // namespace qo::ludo::game
