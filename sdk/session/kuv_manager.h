#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "sdk/data/bot_records.h"
#include "sdk/data/kuv_bot_data.h"
#include "sdk/data/kuv_score.h"
#include "sdk/host/kuv_game_config.h"
#include "sdk/host/kuv_sdk_setting.h"
#include "sdk/session/prize_map.h"
#include "sdk/session/sdk_state.h"

namespace KUVSDK {

class ArenaManager;
class KUVAsyncGameUI;
class KUVInGameUI;
class KUVNotification;
class KUVPopup;
class KUVState;
class KUVTimer;

/// One tournament session of a mini-game, from login to result. The game listens to its events, reports
/// its score, and submits one result; the rest of this class is for the SDK's states and pages.
class KUVManager : public engine::Component {
public:
    static inline engine::Ref<KUVManager> Instance;

    // For the game.

    using StartGameEvent = engine::Event<const std::vector<KUVPlayer>&, const std::string&>;
    using EndGameEvent = engine::Event<>;
    using GamePauseEvent = engine::Event<>;
    using GameResetEvent = engine::Event<>;
    using DataUpdateEvent = engine::Event<const std::string&>;
    using ScoreChangeEvent = engine::Event<const std::vector<KUVScore>&>;
    using AsyncScoreChange = engine::Event<int>;

    /// The local player comes first. The text is the room's name.
    StartGameEvent StartGame;
    /// The server has ended the game, or the player left during matchmaking.
    EndGameEvent EndGame;
    /// A pause within the budget is over.
    GamePauseEvent OnGameResume;
    /// The opponents' live scores.
    ScoreChangeEvent OnScoreChanged;
    /// The player's own score in an asynchronous battle.
    AsyncScoreChange AsyncScoreChangeEvent;
    // Games may listen to these three, but no session raises them.
    GamePauseEvent OnGamePuse;
    GameResetEvent OnGameReset;
    DataUpdateEvent OnDataUpdate;

    KUVGameConfig gameConfig;
    /// The last total that the game reported.
    int playerScore = 0;

    bool HasSession() const { return localPlayer.has_value(); }
    /// Takes the running total, after every change.
    void UpdateScore(int score);
    void OnLoseAsyncLive(int loseLivesCount);
    /// Once in a game.
    void SubmitResult(int finalScore);

    // Set by the scene.

    engine::Ref<engine::Object> portUI;
    engine::Ref<engine::Object> landUI;
    float splashScreenDuration = 3;
    engine::Ref<ArenaManager> arenaManager;
    engine::Ref<KUVState> loginState;
    engine::Ref<KUVState> tutorialState;
    engine::Ref<KUVState> matchmakingState;
    engine::Ref<KUVState> gameState;
    engine::Ref<KUVState> gameOverState;
    std::shared_ptr<KUVBotData> botData;
    /// Tutorial, lobby and game are scenes of their own, and the manager goes along through them.
    bool useSceneFlow = false;
    std::string splashScene;
    std::string tutorialScene;
    std::string matchMakingScene;
    std::string gameScene;
    /// With `useSceneFlow`: the game starts in the lobby's scene and does its own networking.
    bool useRelay = false;
    /// A bot battle runs through the game server like any other.
    bool isSyncGame = false;
    engine::Ref<KUVNotification> notification;
    /// For a developer scene that configures the manager itself: the bridge starts no session on it.
    bool waitsForOwnSession = false;

    // The session.

    SDKState sdkState = SDKState::Initializing;
    /// What the game's start time and the elapsed times sent to the server count from.
    static constexpr std::chrono::sys_seconds EPOCH{};
    KUVSDKSetting sdkSetting;
    std::optional<KUVPlayer> localPlayer;
    /// In the order they came, each `ID` once.
    std::vector<KUVPlayer> remotePlayers;
    bool isBotUsed = false;
    std::optional<KUVBotConfiguration> botConfig;
    std::string roomName;
    /// What is left of this game's pause budget, in seconds.
    double remainginPauseTime = 0;
    engine::Ref<KUVPopup> popup;
    engine::Ref<KUVTimer> timerPopup;
    engine::Ref<KUVAsyncGameUI> asyncGameOverUI;
    engine::Ref<KUVInGameUI> inGameUI;

    void CreateSession(KUVGameConfig config);
    static KUVGameConfig ValidateGameConfig(KUVGameConfig config);
    void EnableUIPanel(bool isLand);
    /// Clears what is counted for one game.
    void ResetGame();

    /// `oldState` is the one to be told that it ends, whatever the present state is.
    void Transit(SDKState oldState, SDKState newState);
    engine::Ref<KUVState> GetState(SDKState state) const;
    void TutorialEnd() { Transit(SDKState::Tutorial, SDKState::Matchmaking); }
    void FireStartGameEvent();
    /// Starts a game that has no server, between two fixed players.
    void PlayGame();
    void OnEndGame() { EndGame.Raise(); }

    void AddRemotePlayer(KUVPlayer player);
    const std::vector<KUVPlayer>& GetRemotePlayers() const { return remotePlayers; }
    const std::optional<KUVPlayer>& GetLocalPlayer() const { return localPlayer; }
    bool IsLocalPlayer(std::string_view id) const;
    int GetPlayerScore() const { return playerScore; }
    void PlayerScoreChanged(const std::vector<KUVScore>& scores) { OnScoreChanged.Raise(scores); }
    void ScoreChanged(const std::vector<KUVScore>& scores) { OnScoreChanged.Raise(scores); }
    void StartScoreSync();

    void InitializePrizeTable() { prizeTable = PrizeMap(gameConfig.PrizeTable); }
    /// -1 for a rank without a prize.
    int GetPrize(int rank) const { return prizeTable.PrizeOf(rank); }

    /// Whether the opponent is simulated on this device.
    bool IsLocalBotBattle() const { return isBotUsed && !isSyncGame; }
    void GenerateBot(bool botWin);
    void UpdatBotScore(int score);
    void OnBotScoreCompleted();
    /// The first bot among the opponents, or null.
    const KUVPlayer* GetBot() const;

    void ShowAsyncGameResult(const std::function<void()>& sendScoreReq,
                             const std::function<void()>& getHighScoreReq);
    void UpdateHighScore(int score);
    void RequestValidateAttempts(std::function<void()> onFinish);
    void CanJoinNewBattleRequest();
    void OnCanJoinSuccess(const std::string& res);

    void JoinRoom();
    /// Disconnects for good.
    void Disconnect();
    void ConnectionStatusChangeEvent(int status);
    void OnConnectionRetries(int retries);
    void ResumeGame();
    /// Shows the popup whose one button returns to the host.
    void ShowQuitPopup(const std::string& title, const std::string& message, const std::string& button);
    /// True once a popup has ended the session during its match: the match stands still until the return.
    bool IsMatchHalted() const { return isMatchHalted_; }
    /// Returns to the host, once however often it is asked.
    void Quit();
    void Quit(float timer);

private:
    void OnCreate() override;
    void OnFocus(bool focused) override;

    void ConnectToGameServer();
    engine::Routine StreamScore();
    std::int64_t ElapsedMilliseconds() const;
    void SendFinalScore();
    void ChargePause(double secondsAway);
    void EndForLeaving(const std::string& title);
    void EndForLostConnection();
    void HaltMatch();
    void LogOut();
    engine::Routine AfterRealSeconds(float seconds, std::function<void()> action);

    PrizeMap prizeTable;
    PauseState gamePauseState;
    /// Milliseconds since EPOCH.
    std::int64_t startTime = 0;
    int finalScoreSubmitCount = 0;
    bool scoreSyncStarted = false;
    int lastSyncScore = 0;
    int toatlBotScore = 0;
    engine::Job scoreStream_;
    engine::Job pendingResume_;
    bool hasQuit_ = false;
    bool isMatchHalted_ = false;
};

}  // namespace KUVSDK
