#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "sdk/data/kuv_player.h"
#include "sdk/host/kuv_game_config.h"
#include "sdk/server/arn_game_result.h"
#include "wire/value.h"

namespace engine {
class ArenaClient;
}

namespace KUVSDK {

/// The session's one link to the game server: login, commands, replies, keep-alive and reconnection.
/// A command given while there is no connection is dropped, except for the final score and the
/// bot's latest.
class ArenaManager : public engine::Component {
public:
    static constexpr int Port = 9933;
    static constexpr const char* CMDLogin = "USER_LOGIN";
    static constexpr const char* CMDPongRequest = "PONG";
    static constexpr const char* CMDFindBattle = "FIND_BATTLE";
    static constexpr const char* CMDLobbyTimer = "LOBBY_TIMER";
    static constexpr const char* CMDNoMatchFound = "NO_MATCH_FOUND";
    static constexpr const char* CMDStartGame = "START_GAME";
    static constexpr const char* CMDUpdateScore = "UPDATE_SCORE";
    static constexpr const char* CMDGameFinished = "GAME_FINISHED";
    static constexpr const char* CMDGameResult = "GAME_RESULT";
    static constexpr const char* CMDPlayerCountChange = "PLAYER_COUNT_CHANGE";
    static constexpr const char* CMDFindTournament = "FIND_TOURNAMENT";
    static constexpr const char* CMDBotLogin = "GENERATE_BOT_DATA";
    static constexpr const char* CMDBotScoreUpdate = "UPDATE_BOT_SCORE";

    // The values of OnConnectionStatusChange.
    static constexpr int kDisconnected = 0;
    static constexpr int kConnected = 2;

    static inline engine::Ref<ArenaManager> instance;

    using LoginEvent = engine::Event<>;
    using MatchMakingEvent = engine::Event<const std::string&>;
    using OpponendJoinedEvent = engine::Event<const std::vector<Profiledata>&>;
    using StartGameEvent = engine::Event<bool>;
    using EndGameEvent = engine::Event<>;
    using BattleResultEvent = engine::Event<const Leaderboard&>;
    using LogCallBackEvent = engine::Event<const std::string&>;
    using ConnectionStatusChangeEvent = engine::Event<int>;
    using ConnectionRetries = engine::Event<int>;
    using LobbyTimmerEvent = engine::Event<int>;
    using ScoreChangeEvent = engine::Event<const Leaderboard&>;

    LoginEvent OnLoginSuccess;
    LoginEvent OnLoginFailed;
    /// The server will not have the player back in the room, so no result will come.
    engine::Event<> OnRejoinRefused;
    /// With the room's name.
    MatchMakingEvent OnMatchFound;
    /// Never raised: this component ends the session itself.
    MatchMakingEvent OnNoMatchFound;
    OpponendJoinedEvent OnOpponendJoined;
    /// With whether the client is to field bots.
    StartGameEvent StartGame;
    EndGameEvent OnEndGame;
    BattleResultEvent OnBattleResult;
    LogCallBackEvent OnARNLog;
    ConnectionStatusChangeEvent OnConnectionStatusChange;
    /// With the seconds left of the reconnection countdown; 0 when it has run out.
    ConnectionRetries OnConnectionRetries;
    LobbyTimmerEvent OnLobbyTimerChanged;
    ScoreChangeEvent OnScoreChanged;

    KUVGameConfig gameConfig;
    /// Set by whoever disconnects and wants no reconnection.
    bool ManualDisconnect = false;
    bool IsNoMatchFound = false;

    ArenaManager();
    ~ArenaManager() override;

    void Connect();
    void StartConnection();
    void SwitchConnection();
    /// Tries once a second for `ConnectionRetryTimeout` seconds. A countdown that is running goes on.
    void Reconnect();
    void DisConnect();
    bool IsConnected() const;
    /// Whether the server's final result has arrived.
    bool HasResult() const { return hasResult_; }

    void LoginRequest();
    void LogOut();
    void FindBattle();
    void FindTournament();
    void JoinRoom(const std::string& roomName);
    void BotLogin(const KUVPlayer& botProfile);
    /// False when it could not be sent.
    bool SubmitScore(int score, std::int64_t elaspedTime);
    /// The latest is sent again on each return to the room, ahead of the final score.
    void SubmitBotScore(const std::string& botId, int score, std::int64_t elaspedTime);
    /// Sent again on each return to the room, until the server has reported the end of the game.
    void GameFinished(int score, const std::string& gameEndReason);

    void Log(const std::string& message) { OnARNLog.Raise(message); }

private:
    struct BotScore {
        std::string botId;
        int score;
        std::int64_t elapsedMilliseconds;
    };

    struct FinalScore {
        int score;
        std::string reason;
    };

    void OnCreate() override;
    void OnFrame() override;

    void ListenTo(engine::ArenaClient& client);
    void OnConnectionResult(bool success);
    void OnConnectionLost(const std::string& reason);
    engine::Routine KeepAlive();
    engine::Routine CountDownRetries();

    void OnReply(const std::string& command, const wire::Table& parameters);
    /// False when the reply lacks what its command needs.
    bool Handle(const std::string& command, const wire::Table& parameters);
    bool HandleLeaderboard(const std::string& command, const wire::Table& parameters);
    void LogReply(const std::string& command, const std::string& value);
    void EndForNoMatch();
    void SendBotScore();
    void SendFinalScore();
    bool SendToRoom(const char* command, wire::Table parameters);

    std::unique_ptr<engine::ArenaClient> client_;
    /// Seconds; unset until the first connection.
    std::optional<int> connectionRetries;
    engine::Job keepAlive_;
    engine::Job countdown_;
    std::optional<BotScore> latestBotScore_;
    std::optional<FinalScore> unconfirmedScore_;
    bool hasResult_ = false;
};

}  // namespace KUVSDK
