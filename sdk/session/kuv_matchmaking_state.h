#pragma once

#include <vector>

#include "sdk/server/arn_game_result.h"
#include "sdk/session/kuv_state.h"

namespace KUVSDK {

class KUVMatchmakingUI;
class KUVSplashUI;

/// Finds a room and opponents, fields bots when the server asks for them, and starts the game.
class KUVMatchmakingState : public KUVState {
public:
    void Init() override;
    void OnEnter() override;
    void OnExit() override;

private:
    void OnMatchmakingSceneLoaded();
    void OpenLobby();
    void FindMatch();
    void SendSearch();
    void ShowLobbyPage();
    void FetchBotProfiles(int totalBot);
    void FetchBotConfiguration();

    void OnMatchFound(const std::string& roomName);
    void OnOpponendJoined(const std::vector<Profiledata>& players);
    void OnLobbyTimer(int timeLeft);
    void OnGameStarted(bool isBotRequired);

    void AddBots();
    void ValidateAndShowOpponents();
    engine::Routine DelayStartCo();
    void OnGameSceneLoaded();
    void HidePagesAndStart();

    engine::Ref<ArenaManager> arenaManager;
    engine::Ref<KUVMatchmakingUI> matchmakingUI;
    engine::Ref<KUVSplashUI> splashUI;
    BotProfile botProfile;
    int totalMatchMakingTry = 0;
    /// The lobby was entered during a reconnection, so the search waits for the next login.
    bool isSearchOwed_ = false;
    bool isStarting_ = false;
};

}  // namespace KUVSDK
