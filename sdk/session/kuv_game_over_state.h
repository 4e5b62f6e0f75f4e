#pragma once

#include <optional>
#include <vector>

#include "sdk/server/arn_game_result.h"
#include "sdk/session/kuv_state.h"

namespace KUVSDK {

class KUVGameOverUI;

/// The end of a session: shows the server's ranked result or, after an asynchronous battle, reports the
/// score to the console and shows the best one.
class KUVGameOverState : public KUVState {
public:
    void Init() override;
    void OnEnter() override;
    void OnExit() override;

private:
    void OnBattleResult(const Leaderboard& result);
    KUVScore Ranked(const ARNGameResult& entry) const;
    void ShowResult();
    void GetHighScore();
    void OnGetHighScoreSuccess(const std::string& res);
    void SendAsyncBattleScore();

    engine::Ref<ArenaManager> arenaManager;
    engine::Ref<KUVGameOverUI> gameOverUI;
    /// The final result, which may arrive before this state is entered.
    std::optional<std::vector<KUVScore>> playerScore;
    bool isEntered_ = false;
};

}  // namespace KUVSDK
