/*
 * Carries a session from the host's configuration to the return to the host. CreateSession stores
 * the configuration, derives the local player, clears the counters, chooses the layout and
 * connects to the game server if the battle needs one, then enters the login state. From there the
 * states hand over to each other through Transit, while this object keeps what they share.
 */
#include "sdk/session/kuv_manager.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "framework/look/sounds.h"
#include "sdk/data/text.h"
#include "sdk/host/kuv_constants.h"
#include "sdk/server/arena_manager.h"
#include "sdk/session/kuv_state.h"
#include "sdk/ui/kuv_async_game_ui.h"
#include "sdk/ui/kuv_loading_ui.h"
#include "sdk/ui/kuv_popup.h"
#include "sdk/ui/kuv_timer.h"
#include "sdk/ui/web_image.h"

namespace KUVSDK {
namespace {

namespace Log = engine::Log;
namespace Scene = engine::Scene;

/// Only recorded: numbers and dates are written the same in every language, so the C locale stays as it is.
constexpr std::string_view kCulture = "ar-SA";
constexpr int kDefaultSkillRange = 5;

}  // namespace

void KUVManager::OnCreate() {
    Log::Info("{}", kCulture);
    // Only the first manager stays: a later one destroys its own object before it can replace
    // Instance or load settings.
    if (Instance) {
        GetObject().Destroy();
        return;
    }
    Instance = this;
    if (useSceneFlow) GetObject().KeepAcrossScenes();
    sdkSetting = KUVSDKSetting::Load();
    if (sdkSetting.Debug) {
        engine::Instantiate(engine::FindTemplate("UserSelectionPanel"), GetObject())
            ->SetName("KUVDebugPanel");
    }
}

KUVGameConfig KUVManager::ValidateGameConfig(KUVGameConfig config) {
    // Zero and negative ranges become 5, while a range of 8 stays 8.
    if (config.PlayerSkillRange <= 0) config.PlayerSkillRange = kDefaultSkillRange;
    return config;
}

void KUVManager::CreateSession(KUVGameConfig config) {
    // Must come before the configuration is logged, so that the log already knows the token it has
    // to hide.
    Log::HideSecret(config.AuthToken);
    Log::Info("<color=green>KUVGameConfig=> </color>{}", config.ToLogString());
    gameConfig = ValidateGameConfig(std::move(config));
    sdkState = SDKState::Initializing;
    // Only the comparison is trimmed, so spaces around this name do not matter; the SDK's own
    // constant then replaces it.
    if (Trimmed(gameConfig.ContestType) == "LEADERBOARD_CONTEST") {
        gameConfig.ContestType = KUVConstants::TournamentTypeLeaderboardContest;
    }
    localPlayer = KUVPlayer{.ID = gameConfig.Profile.id,
                            .MobileNumber = gameConfig.MobileNumber(),
                            .DisplayName = gameConfig.Profile.name,
                            .Avatar = gameConfig.Profile.image,
                            .IsLocal = true};
    // Needs gameConfig to be stored already, because the pause budget is read from it.
    ResetGame();
    look::SetSoundsOn(gameConfig.GameSoundOn);
    EnableUIPanel(gameConfig.Landscape);
    // Connecting also runs Init on the states, so it has to precede the login state's entry. An
    // asynchronous battle skips both, which is why code shared with it must not count on a state's
    // arenaManager.
    if (!gameConfig.IsAsyncBattle()) ConnectToGameServer();
    Transit(SDKState::Initializing, SDKState::Login);
}

void KUVManager::ConnectToGameServer() {
    arenaManager->GetObject().SetActive(true);
    // The manager's own listeners are in place before Connect, so that they hear of its first
    // status change.
    arenaManager->OnEndGame.Listen(*this, &KUVManager::OnEndGame);
    arenaManager->OnConnectionStatusChange.Listen(*this, &KUVManager::ConnectionStatusChangeEvent);
    arenaManager->OnConnectionRetries.Listen(*this, &KUVManager::OnConnectionRetries);
    arenaManager->OnRejoinRefused.Listen(*this, &KUVManager::EndForLostConnection);
    if (gameConfig.EnableLog) {
        arenaManager->OnARNLog.Listen(*this, [](const std::string& line) { Log::Info("{}", line); });
    }
    InitializePrizeTable();
    arenaManager->Connect();
    for (const auto& state : {loginState, tutorialState, matchmakingState, gameState, gameOverState})
        state->Init();
}

// One orientation is active at a time. The asynchronous and in-game pages also exclude each other,
// and either may be absent.
void KUVManager::EnableUIPanel(bool isLand) {
    landUI->SetActive(isLand);
    portUI->SetActive(!isLand);
    popup = Scene::Find<KUVPopup>();
    asyncGameOverUI = Scene::Find<KUVAsyncGameUI>();
    inGameUI = Scene::Find<KUVInGameUI>();
    timerPopup = Scene::Find<KUVTimer>();
    if (asyncGameOverUI) asyncGameOverUI->GetObject().SetActive(gameConfig.IsAsyncBattle());
    if (inGameUI) inGameUI->GetObject().SetActive(!gameConfig.IsAsyncBattle());
}

void KUVManager::ResetGame() {
    isMatchHalted_ = false;
    finalScoreSubmitCount = 0;
    toatlBotScore = 0;
    lastSyncScore = 0;
    scoreSyncStarted = false;
    scoreStream_.Stop();
    // The budget covers all absences of one game together: with 30 seconds, an absence of 12
    // leaves 18, and another of 18 brings it to 0 and ends the match.
    remainginPauseTime = gameConfig.MaxPauseDuration;
}

void KUVManager::Transit(SDKState oldState, SDKState newState) {
    if (const auto leaving = GetState(oldState)) leaving->OnExit();
    // Stored first, because a state may move on from inside its own entry.
    sdkState = newState;
    if (const auto entering = GetState(newState)) entering->OnEnter();
}

engine::Ref<KUVState> KUVManager::GetState(SDKState state) const {
    switch (state) {
        case SDKState::Login: return loginState;
        case SDKState::Tutorial: return tutorialState;
        case SDKState::Matchmaking: return matchmakingState;
        case SDKState::Game: return gameState;
        case SDKState::GameOver: return gameOverState;
        // This phase has no state object, so Transit from Initializing to Login calls no OnExit
        // and only enters the login state.
        case SDKState::Initializing: break;
    }
    return {};
}

void KUVManager::AddRemotePlayer(KUVPlayer player) {
    if (std::ranges::count(remotePlayers, player.ID, &KUVPlayer::ID) == 0)
        remotePlayers.push_back(std::move(player));
}

bool KUVManager::IsLocalPlayer(std::string_view id) const {
    // Both sides are trimmed, so "42 " matches "42". Before a session has a local player, no id
    // matches.
    return localPlayer && Trimmed(id) == Trimmed(localPlayer->ID);
}

void KUVManager::JoinRoom() {
    if (arenaManager && !roomName.empty()) arenaManager->JoinRoom(roomName);
}

void KUVManager::Disconnect() {
    if (!arenaManager) return;
    // Set before the disconnection, because ConnectionStatusChangeEvent reads it to tell a wanted
    // disconnection from a lost connection, which it would try to restore.
    arenaManager->ManualDisconnect = true;
    arenaManager->DisConnect();
}

void KUVManager::ShowQuitPopup(const std::string& title, const std::string& message,
                               const std::string& button) {
    popup->Show(title, message, button, [this] { Quit(); });
}

void KUVManager::Quit() {
    if (std::exchange(hasQuit_, true)) return;
    // A halted match has set the time scale to 0, so it is put back before control returns to the
    // host.
    engine::Time::SetScale(1);
    WebImage::ClearGeneratedImgs();
    if (!gameConfig.IsAsyncBattle()) Disconnect();
    if (KUVLoadingUI::Instance) KUVLoadingUI::Instance->Show();
    Log::Info("Quit Called...");
    engine::Device::QuitToHost();
}

void KUVManager::Quit(float timer) {
    Run(AfterRealSeconds(timer, [this] { Quit(); }));
}

engine::Routine KUVManager::AfterRealSeconds(float seconds, std::function<void()> action) {
    // Counts real time, so the action still runs while the time scale is 0.
    co_await engine::RealSeconds(seconds);
    action();
}

}  // namespace KUVSDK
