/*
 * Closes a session in one of two ways. In a battle on the game server, the result and the entry
 * into this state may come in either order: the result is stored as ranked scores, and whichever
 * comes second shows them and logs out. An asynchronous battle gets its best score from the
 * console instead, and its page receives callbacks that send the score or ask for the best one
 * again.
 */
#include "sdk/session/kuv_game_over_state.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "sdk/data/json_view.h"
#include "sdk/data/text.h"
#include "sdk/host/kuv_constants.h"
#include "sdk/server/arena_manager.h"
#include "sdk/session/console_call.h"
#include "sdk/ui/kuv_game_over_ui.h"
#include "sdk/ui/kuv_timer.h"

namespace KUVSDK {

void KUVGameOverState::Init() {
    arenaManager = engine::Scene::Find<ArenaManager>();
    arenaManager->OnBattleResult.Listen(*this, &KUVGameOverState::OnBattleResult);
}

void KUVGameOverState::OnEnter() {
    // A bot battle comes here at the submit, and again when the server reports the end.
    if (std::exchange(isEntered_, true)) return;
    // A match that ends as the player comes back must not leave the pause count over its result.
    if (Manager().timerPopup) Manager().timerPopup->HidePauseTimer();
    gameOverUI = engine::Scene::Find<KUVGameOverUI>();
    if (Config().IsAsyncBattle()) {
        GetHighScore();
        Manager().ShowAsyncGameResult([this] { SendAsyncBattleScore(); }, [this] { GetHighScore(); });
        gameOverUI->Hide(false);
        return;
    }
    gameOverUI->Show();
    if (playerScore) ShowResult();
}

void KUVGameOverState::OnExit() {
    isEntered_ = false;
    // The page is looked up on entry, so it is still null when this state was never entered.
    if (!gameOverUI) return;
    gameOverUI->Hide(false);
    gameOverUI->Reset(false);
}

void KUVGameOverState::OnBattleResult(const Leaderboard& result) {
    // Starts a fresh list, so a second result replaces the first instead of adding to it. Even a
    // result without entries leaves a value here, which OnEnter takes as a result that has
    // arrived.
    playerScore.emplace();
    for (const ARNGameResult& entry : EntriesOf(result)) playerScore->push_back(Ranked(entry));
    if (isEntered_) ShowResult();
}

KUVScore KUVGameOverState::Ranked(const ARNGameResult& entry) const {
    const Profiledata& profile = entry.profileData;
    const bool paysByRank =
        !(Config().IsTournament && Config().ContestType == KUVConstants::BattleTypeRapidFireBattle);
    const int prize = Manager().GetPrize(entry.gameData.rank);
    // GetPrize gives -1 for a rank without a prize, which must not appear as an amount: it becomes
    // 0, as does every rank in a rapid-fire tournament.
    return {.WinningAmount = paysByRank && prize != PrizeMap::kNoPrize ? prize : 0,
            .Rank = entry.gameData.rank,
            .Score = entry.gameData.score,
            .IsTie = entry.isTie,
            .Player = {Trimmed(profile.playerId), profile.mobileNo, profile.playerName, profile.profilePicUrl,
                       Manager().IsLocalPlayer(profile.playerId)}};
}

// Relies on its callers for a stored result and for the page that OnEnter looks up; it tests
// neither.
void KUVGameOverState::ShowResult() {
    gameOverUI->ShowResult(*playerScore);
    if (arenaManager) arenaManager->LogOut();
}

void KUVGameOverState::GetHighScore() {
    PostToConsole(*this, Config(),
                  {"api", "contests", Config().Profile.id, Config().ContestId, "higest-score"},
                  [this](const std::string& reply) { OnGetHighScoreSuccess(reply); });
}

void KUVGameOverState::OnGetHighScoreSuccess(const std::string& res) {
    // The console may not have counted this game yet: if it replies 900 after a game of 1200, the
    // page gets 1200.
    Manager().UpdateHighScore(std::max(JsonView::Parse(res)["data"]["score"].Int(), Manager().playerScore));
}

void KUVGameOverState::SendAsyncBattleScore() {
    const bool isGuest = Contains(Config().Profile.type, "guest");
    PostToConsole(*this, Config(),
                  {"api", "gameresult", "endless", Config().Profile.id, Config().GameId,
                   std::to_string(Manager().playerScore), Config().ContestId, isGuest ? "1" : "0"});
}

}  // namespace KUVSDK
