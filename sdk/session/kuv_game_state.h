#pragma once

#include "sdk/server/arn_game_result.h"
#include "sdk/session/kuv_state.h"

namespace KUVSDK {

/// While the game is played: runs the bot, and passes the opponents' live scores on to the game.
class KUVGameState : public KUVState {
public:
    void Init() override;
    void OnEnter() override;
    void OnExit() override;

private:
    void StartBot();
    void SendRealtimeData();
    void StartScoreSyncWithDelay() { Manager().StartScoreSync(); }
    void OnBotScoreupdate(int botScore);
    void OnScoreChanged(const Leaderboard& leaderboard);
    void OnEndGame() { Manager().Transit(SDKState::Game, SDKState::GameOver); }

    engine::Ref<ArenaManager> arenaManager;
};

}  // namespace KUVSDK
