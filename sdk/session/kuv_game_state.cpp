/*
 * Runs the phase in which the game is played. An asynchronous battle starts at once and needs
 * nothing more; any other battle reports itself to the console and starts its score sync after a
 * delay, with a simulated opponent if the bot is local. Scores from the bot and from the server's
 * leaderboard both reach the game through the manager's OnScoreChanged event.
 */
#include "sdk/session/kuv_game_state.h"

#include "engine/core/scene.h"
#include "sdk/bots/kuv_score_simulator.h"
#include "sdk/server/arena_manager.h"
#include "sdk/session/web_call.h"

namespace KUVSDK {
namespace {

constexpr float kScoreSyncDelaySeconds = 4;

}  // namespace

void KUVGameState::Init() {
    arenaManager = engine::Scene::Find<ArenaManager>();
    if (!Manager().IsLocalBotBattle()) arenaManager->OnEndGame.Listen(*this, &KUVGameState::OnEndGame);
    arenaManager->OnScoreChanged.Listen(*this, &KUVGameState::OnScoreChanged);
}

void KUVGameState::OnEnter() {
    if (Config().IsAsyncBattle()) {
        Manager().PlayGame();
        return;
    }
    if (Manager().IsLocalBotBattle()) StartBot();
    After(kScoreSyncDelaySeconds, [this] { StartScoreSyncWithDelay(); });
    SendRealtimeData();
}

void KUVGameState::OnExit() {
    // A battle without a simulated opponent may have no simulator, hence the test.
    if (KUVScoreSimulator::instance)
        KUVScoreSimulator::instance->botBehaviour->OnBotScoreChanged.Remove(*this);
}

void KUVGameState::StartBot() {
    // A configuration that is already set is kept; one is made from empty input only when there is
    // none.
    if (!Manager().botConfig) Manager().botConfig = KUVBotConfiguration::ParseOrDraw({});
    Manager().GenerateBot(Manager().botConfig->DrawBotWin());
    const engine::Ref<BotBase> bot = KUVScoreSimulator::Create()->botBehaviour;
    // Listens before the simulator starts, so that its first score is not missed.
    bot->OnBotScoreChanged.Listen(*this, &KUVGameState::OnBotScoreupdate);
    bot->StartSimulator();
}

void KUVGameState::SendRealtimeData() {
    WebPost(
        *this, Config().DeveloperConsoleURL + "/api/userrealtime", {},
        {{"game_id", Config().GameId}, {"user_id", Config().Profile.id}, {"battle_id", Config().ContestId}});
}

void KUVGameState::OnBotScoreupdate(int botScore) {
    Manager().UpdatBotScore(botScore);
    Manager().OnScoreChanged.Raise({KUVScore{.Score = botScore}});
}

void KUVGameState::OnScoreChanged(const Leaderboard& leaderboard) {
    std::vector<KUVScore> others;
    for (const ARNGameResult& entry : EntriesOf(leaderboard)) {
        if (Manager().IsLocalPlayer(entry.playerId)) continue;
        others.push_back({.Score = entry.gameData.score, .Player = {.ID = entry.playerId}});
    }
    // A leaderboard that lists only the local player leaves nothing to report, so no event is
    // raised.
    if (!others.empty()) Manager().OnScoreChanged.Raise(others);
}

}  // namespace KUVSDK
