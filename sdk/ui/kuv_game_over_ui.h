#pragma once

#include <functional>
#include <vector>

#include "engine/ui/button.h"
#include "sdk/data/kuv_score.h"
#include "sdk/ui/kuv_ui_page.h"
#include "sdk/ui/score_board_element.h"

namespace KUVSDK {

/// The result page of a real-time battle: first a wait for the server, then winner and loser, or a draw, or
/// the score of a player alone.
class KUVGameOverUI : public KUVUIPage {
public:
    engine::Ref<engine::Object> scoreSyncPanel;
    engine::Ref<engine::Object> gameResultPanel;
    engine::Ref<engine::Object> winLoseContainer;
    engine::Ref<engine::Object> drawContainer;
    /// What the local player is told on winning, and on losing.
    engine::Ref<engine::Object> winnerContent;
    engine::Ref<engine::Object> loserContent;
    /// What a player who played alone is told: a score, with nobody beaten.
    engine::Ref<engine::Object> soloContent;
    /// Worn by the winner's board, and not by the board of a player alone.
    engine::Ref<engine::Object> winnerCrown;
    /// Under the boards and buttons, so that a win's confetti leaves every name and score in view.
    engine::Ref<engine::Object> confettiLayer;
    engine::Ref<ScoreBoardElement> winnerPlayerScoreBoard;
    engine::Ref<ScoreBoardElement> loserScoreBoard;
    engine::Ref<ScoreBoardElement> drawPlayer1ScoreBoard;
    engine::Ref<ScoreBoardElement> drawPlayer2ScoreBoard;
    engine::Ref<engine::Button> newGameButton;
    engine::Ref<engine::Button> shareButton;
    engine::Ref<engine::Button> backGameButton;
    engine::Ref<engine::Button> backLoadingGameButton;
    engine::Ref<engine::Object> rotatorBg;
    /// Degrees a second.
    float speed = 0;

    void Show() override;
    void ShowResult(const std::vector<KUVScore>& scores);
    void Reset(bool isStartState) { scoreSyncPanel->SetActive(isStartState); }
    /// Whether this contest is played alone, and so has no ranking to show.
    static bool DisableRankPanel();

    void OnClickNewBattle();
    /// The older way to another battle: validates an attempt with the console and reloads the game.
    void NewBattle(std::function<void()> callBackAction);
    void Share();
    void Back();

private:
    void OnStart() override;
    void OnFrame() override;

    void ShowDuel(const KUVScore& local, const KUVScore& opponent);
    void OnAttemptValidated(const std::string& reply);
};

}  // namespace KUVSDK
