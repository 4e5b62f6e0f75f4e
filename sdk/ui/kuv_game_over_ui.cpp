/*
 * Runs the result page from the wait for scores to the player's next step. Show puts up the
 * waiting panel, and ShowResult later swaps it for the result, handing two or more scores to
 * ShowDuel and treating fewer as a game played alone. ShowDuel then picks between the draw boards
 * and the winner and loser boards. The buttons, hooked up in OnStart, lead out of the page through
 * KUVManager, except sharing, which leaves the page as it is.
 */
#include "sdk/ui/kuv_game_over_ui.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/render/render_system.h"
#include "framework/look/effects.h"
#include "framework/look/sounds.h"
#include "framework/web/authorized_request.h"
#include "framework/web/web.h"
#include "sdk/data/json_view.h"
#include "sdk/host/kuv_constants.h"
#include "sdk/host/kuv_native_interface.h"
#include "sdk/session/kuv_manager.h"
#include "sdk/ui/kuv_loading_ui.h"

namespace KUVSDK {
namespace {

void Fill(ScoreBoardElement& board, const KUVScore& entry) {
    board.SetData(std::to_string(entry.Score), entry.Player.DisplayName, entry.Player.Avatar);
    board.SetPrize(entry.WinningAmount);
}

// The loader may not exist, so a missing one counts as already hidden.
void HideLoader() {
    if (KUVLoadingUI::Instance) KUVLoadingUI::Instance->Hide();
}

}  // namespace

void KUVGameOverUI::OnStart() {
    engine::OnClick(newGameButton->GetObject(), *this, [this] { OnClickNewBattle(); });
    engine::OnClick(shareButton->GetObject(), *this, [this] { Share(); });
    engine::OnClick(backGameButton->GetObject(), *this, [this] { Back(); });
    engine::OnClick(backLoadingGameButton->GetObject(), *this, [this] { Back(); });
}

void KUVGameOverUI::OnFrame() {
    if (rotatorBg) rotatorBg->Rotate({0, 0, speed * engine::Time::Delta()});
}

void KUVGameOverUI::Show() {
    KUVUIPage::Show();
    scoreSyncPanel->SetActive(true);
    gameResultPanel->SetActive(false);
    // ShowResult does not touch this button, so it stays hidden when the scores arrive.
    newGameButton->GetObject().SetActive(false);
}

void KUVGameOverUI::ShowResult(const std::vector<KUVScore>& scores) {
    scoreSyncPanel->SetActive(false);
    gameResultPanel->SetActive(true);
    // Set for a win or a loss first; ShowDuel switches this container off again when the scores
    // are level.
    winLoseContainer->SetActive(true);
    soloContent->SetActive(false);
    winnerCrown->SetActive(true);
    if (scores.size() >= 2) {
        auto local = std::ranges::find_if(scores, [](const KUVScore& entry) { return entry.Player.IsLocal; });
        // Without an entry marked local, the second one stands in for the local player, which
        // makes the first the opponent. The size check above guarantees that it exists.
        if (local == scores.end()) local = scores.begin() + 1;
        // The opponent is the first entry that is not the local one: index 1 if the local player
        // is at 0, otherwise index 0. With three or more scores the rest are not shown.
        ShowDuel(*local, scores[local == scores.begin() ? 1 : 0]);
        return;
    }
    // With one score only the winner's board is filled; with none both boards are hidden, and
    // front() must not be called.
    loserScoreBoard->GetObject().SetActive(false);
    winnerPlayerScoreBoard->GetObject().SetActive(!scores.empty());
    // Alone, the player has beaten nobody: neither the win's words nor its crown.
    winnerContent->SetActive(false);
    loserContent->SetActive(false);
    winnerCrown->SetActive(false);
    soloContent->SetActive(!scores.empty());
    if (!scores.empty()) Fill(*winnerPlayerScoreBoard, scores.front());
}

void KUVGameOverUI::ShowDuel(const KUVScore& local, const KUVScore& opponent) {
    const bool isDraw = local.Score == opponent.Score;
    // True for a draw as well, so later uses must test isDraw where a draw differs. At 5 to 5 the
    // local player takes the first draw board and hears the win sound, but gets no confetti. At 3
    // to 7 the opponent's 7 goes on the winner's board, the local 3 on the loser's, and the lose
    // sound plays.
    const bool localLeads = local.Score >= opponent.Score;
    winLoseContainer->SetActive(!isDraw);
    drawContainer->SetActive(isDraw);
    winnerContent->SetActive(localLeads);
    loserContent->SetActive(!localLeads);
    Fill(isDraw ? *drawPlayer1ScoreBoard : *winnerPlayerScoreBoard, localLeads ? local : opponent);
    Fill(isDraw ? *drawPlayer2ScoreBoard : *loserScoreBoard, localLeads ? opponent : local);

    look::PlaySound(engine::Sound(localLeads ? "look/win" : "look/lose"));
    if (localLeads && !isDraw) look::ConfettiBehind(confettiLayer);
}

bool KUVGameOverUI::DisableRankPanel() {
    const KUVManager& manager = *KUVManager::Instance;
    const KUVGameConfig& config = manager.gameConfig;
    // Outside tournaments the type of battle is not enough: an asynchronous one counts as played
    // alone only while there are no remote players. In a tournament the contest type alone
    // decides.
    if (!config.IsTournament) return config.IsAsyncBattle() && manager.remotePlayers.empty();
    return config.ContestType == KUVConstants::TournamentTypeBeatTheScore ||
           config.ContestType == KUVConstants::TournamentTypeSinglePlayer;
}

void KUVGameOverUI::OnClickNewBattle() {
    // Blocked before the request goes out, so that a second press cannot send another.
    newGameButton->SetInteractable(false);
    if (KUVLoadingUI::Instance) KUVLoadingUI::Instance->Show();
    scoreSyncPanel->SetActive(false);
    KUVManager::Instance->CanJoinNewBattleRequest();
}

void KUVGameOverUI::NewBattle(std::function<void()> callBackAction) {
    const KUVGameConfig& config = KUVManager::Instance->gameConfig;
    if (config.IsTournament) {
        // A tournament needs no validation here: the game is reset at once, and callBackAction is
        // not run.
        KUVManager::Instance->ResetGame();
        return;
    }
    // Both delegates hold a copy of this, so callback and loader are dealt with whether the
    // request succeeds or fails. The callback may be empty.
    const auto finish = [callBackAction = std::move(callBackAction)] {
        if (callBackAction) callBackAction();
        HideLoader();
    };
    // The id becomes one segment of the path, so it is escaped lest a character such as a slash
    // change the route.
    const std::string path = "/api/contests/" + engine::Http::Escape(config.ContestId) + "/attempts-validate";
    framework::AuthorizedJsonPost(*this, config.DeveloperConsoleURL + path, config.AuthToken)
        .AddField("playerId", config.Profile.id)
        .SetOnSuccessDelegate([this, finish](Web&, const Web::Response& response) {
            // Runs before the reply is judged, so the loader is gone when the quit popup or the
            // rematch comes up.
            finish();
            OnAttemptValidated(response.GetText());
        })
        .SetOnFailureDelegate([finish](Web&, const Web::Response&) {
            finish();
            KUVManager::Instance->ResetGame();
        })
        .Connect();
}

// A successful request can still carry a refusal: without the status flag the popup is shown and
// the game is not reset. The rematch gets gameConfig as it stands after ResetGame.
void KUVGameOverUI::OnAttemptValidated(const std::string& reply) {
    KUVManager& manager = *KUVManager::Instance;
    if (!JsonView::Parse(reply)["status"].Flag()) {
        manager.ShowQuitPopup("New Battle", "Insufficient balance.", "Quit");
        return;
    }
    manager.ResetGame();
    KUVNativeInterface::Instance->RematchLoadScene(manager.gameConfig);
}

void KUVGameOverUI::Share() {
    const std::filesystem::path picture = engine::Device::DataFolder() / "Image.png";
    // Sharing depends on the file, so nothing is offered when the screenshot cannot be saved.
    if (engine::SaveScreenshot(picture)) engine::Device::Share({.picture = picture});
}

void KUVGameOverUI::Back() {
    KUVManager::Instance->Disconnect();
    KUVManager::Instance->Quit();
}

}  // namespace KUVSDK
