/*
 * Starts a game and takes it through its faults to its end. A shape that fits nowhere or a spent
 * bomb leads to OnFault, which offers a rescue or, at the limit, calls OnGameOver. In an
 * asynchronous session that is still being played, OnGameOver wipes the board at the cost of a
 * life and play goes on; otherwise it opens the game-over window. The phase decides which of these
 * calls still count.
 */
#include "minigames/block/board/game_play.h"

#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "framework/look/motion.h"
#include "minigames/block/board/block_shape_spawner.h"
#include "minigames/block/board/game_board_generator.h"
#include "minigames/block/board/game_play_ui.h"
#include "minigames/block/board/score_manager.h"
#include "minigames/block/board/timer.h"
#include "minigames/block/demo_game.h"
#include "minigames/block/shell/audio_manager.h"
#include "minigames/block/shell/game_controller.h"
#include "minigames/block/shell/game_over.h"
#include "minigames/block/shell/help.h"
#include "minigames/block/shell/stack_manager.h"

namespace BlockBuilder {

namespace {

constexpr double kHelpDelaySeconds = 0.5;

}  // namespace

void GamePlay::OnStart() {
    engine::Device::SetTargetFrameRate(kFramesPerSecond);
    if (HasTimeBar(GameController::gameMode)) StartModeTimer();
    // Restoring a saved game sets the remaining time on timeSlider, so with this order that value
    // comes after OnGameStarted.
    GameBoardGenerator::Instance()->GenerateBoard();
    After(kHelpDelaySeconds, [this] { CheckForHelp(); });
}

void GamePlay::StartModeTimer() {
    const engine::Ref<DemoGame> session = DemoGame::Instance;
    if (!session) timeSlider->OnGameStarted();
    // An asynchronous session gets no time bar from here. Another session shows its own timer, and
    // a game without one shows the mode's.
    if (session && session->IsAsync()) return;
    GamePlayUI::Instance()->ShowTimeBar(session ? session->timer : timeSlider);
}

void GamePlay::OnUnableToPlaceShape() {
    OnFault(GameOverReason::OUT_OF_MOVES);
}

void GamePlay::OnBombCounterOver() {
    // Several bombs can run out on the same move. The first takes the phase out of Playing, so the
    // others neither sound nor shake the board again.
    if (phase_ != Phase::Playing) return;
    AudioManager::Instance()->PlaySound(bombBlastSound);
    look::Shake(GameBoardGenerator::Instance()->BoardContent);
    OnFault(GameOverReason::BOMB_COUNTER_ZERO);
}

void GamePlay::OnFault(GameOverReason reason) {
    if (phase_ != Phase::Playing) return;
    phase_ = Phase::Faulted;
    ReturnShape();
    GamePlayUI& ui = *GamePlayUI::Instance();
    // Kept for ShowGameOver, which may come only after the rescue screen.
    ui.currentGameOverReson = reason;
    // A limit of 2 ends the game at the first fault after two rescues, and a limit of 0 at the
    // very first fault. The count is restored with a saved game, so rescues from before still use
    // up the limit.
    if (MaxAllowedRescuePerGame >= 0 && TotalRescueDone >= MaxAllowedRescuePerGame) {
        OnGameOver();
    } else {
        ui.Run(ui.ShowRescueScreen(reason));
    }
}

void GamePlay::OnGameOver() {
    if (phase_ == Phase::Over) return;
    ReturnShape();
    const engine::Ref<DemoGame> session = DemoGame::Instance;
    // A call during a wipe, while the session is still being played, takes neither branch below,
    // so one wipe costs one life.
    if (!session || !session->IsAsync() || !session->IsPlaying()) {
        ShowGameOver();
    } else if (phase_ != Phase::Wiping) {
        Run(WipeBoard());
        // The last life ends the match, which calls here again.
        session->LoseLife();
    }
}

engine::Routine GamePlay::WipeBoard() {
    phase_ = Phase::Wiping;
    AudioManager::Instance()->PlaySound(wipeSound);
    co_await BreakThisLine(blockGrid);
    // The match can end while the cells are breaking. Going back to Playing would then reopen a
    // game whose end has been shown.
    if (phase_ != Phase::Wiping) co_return;
    phase_ = Phase::Playing;
    // A restored grid may be too small for the shapes even when it is empty.
    BlockShapeSpawner::Instance()->CheckOnBoardShapeStatus();
}

void GamePlay::ShowGameOver() {
    phase_ = Phase::Over;
    timeSlider->Finish();
    GamePlayUI::Instance()->alertWindow->SetActive(false);
    AudioManager::Instance()->PlayGameOverSound();

    // The game-over window's buttons expect the play window right beneath it.
    StackManager& stack = *StackManager::Instance();
    stack.RemoveWindowsAbove(GetObject());
    const engine::Ref<GameOver> window = stack.SpawnUIScreen(window::kGameOver, true)->Get<GameOver>();
    window->ShowReason(GamePlayUI::Instance()->currentGameOverReson);
    window->SetLevelScore(ScoreManager::Instance()->GetScore());
}

void GamePlay::CheckForHelp() {
    // This runs a moment after the start, when the game may already be over or its window on the
    // way out.
    if (phase_ == Phase::Over || GetObject().IsDoomed()) return;
    if (InGameHelp::IsDue(GameController::gameMode)) {
        GetObject().GetOrAdd<InGameHelp>()->StartHelp();
    } else {
        ShowBasicHelp();
    }
}

void GamePlay::ShowBasicHelp() {
    if (engine::Settings::GetInt("isBasicHelpShown") == 0)
        GetObject().GetOrAdd<InGameHelp>()->ShowBasicHelp();
}

void GamePlay::OnHelpPopupClosed() {
    isHelpOnScreen = false;
    if (GameController::gameMode == GameMode::TIMED) timeSlider->ResumeTimer();
    // The basic help has its turn once the mode's own help is closed, if it has not been shown
    // before.
    ShowBasicHelp();
}

}  // namespace BlockBuilder
