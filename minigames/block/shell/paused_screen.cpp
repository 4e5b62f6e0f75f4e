/*
 * Holds the play window's time bar while the pause window is enabled, and lets it run on
 * afterwards unless the player is leaving for the menu.
 */
#include "minigames/block/shell/paused_screen.h"

#include "minigames/block/board/game_play.h"
#include "minigames/block/board/timer.h"
#include "minigames/block/shell/game_controller.h"
#include "minigames/block/shell/input_manager.h"
#include "minigames/block/shell/stack_manager.h"

namespace BlockBuilder {

void PausedScreen::OnHomeButtonPressed() {
    if (!AcceptButtonPress()) return;
    // Set before the pause window is taken away, because OnDisable reads it to leave the timer
    // stopped.
    hasGameExit = true;
    StackManager::Instance()->OnBackButtonPressed();
    StackManager::Instance()->CloseGameplay();
}

void PausedScreen::OnEnable() {
    const engine::Ref<GamePlay> play = GamePlay::Current();
    // In a mode without a time bar pausedTimer_ stays empty, which OnDisable tests for.
    if (!play || !HasTimeBar(GameController::gameMode)) return;
    pausedTimer_ = play->timeSlider;
    pausedTimer_->PauseTimer();
}

void PausedScreen::OnDisable() {
    if (pausedTimer_ && !hasGameExit && !engine::Scene::IsTearingDown()) pausedTimer_->ResumeTimer();
}

}  // namespace BlockBuilder
