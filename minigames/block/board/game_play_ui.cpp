/*
 * Shows the time left and leads a finished game to its end. OnFrame reads the timer that
 * ShowTimeBar was given and does nothing before that. ShowRescueScreen notes the reason, pauses
 * the clock where the mode has a time bar, and calls OnGameOver, at once or after the alert.
 */
#include "minigames/block/board/game_play_ui.h"

#include "framework/look/theme.h"
#include "minigames/block/board/game_play.h"
#include "minigames/block/board/timer.h"
#include "minigames/block/shell/audio_manager.h"
#include "minigames/block/shell/game_controller.h"
#include "minigames/block/shell/input_manager.h"
#include "minigames/block/shell/stack_manager.h"

namespace BlockBuilder {

namespace {

constexpr double kAlertDelaySeconds = 0.5;
// Together with the delay before it, a game without moves ends about 2 seconds after the call.
constexpr double kAlertSeconds = 1.5;

engine::Color BarColor(float shareLeft) {
    // The smaller limit has to be tested first. A share of 0.1 gives the alert color, 0.2 gold,
    // and 0.33 is already green.
    if (shareLeft < 0.12f) return look::kAlert;
    return shareLeft < 0.33f ? look::kGold : look::kGreen;
}

}  // namespace

void GamePlayUI::ShowTimeBar(engine::Ref<Timer> timer) {
    shownTimer_ = timer;
    timeBar->SetActive(true);
}

void GamePlayUI::OnFrame() {
    if (!shownTimer_) return;
    timeBarFill->fillAmount = shownTimer_->ShareLeft();
    timeBarFill->color = BarColor(timeBarFill->fillAmount);
}

engine::Routine GamePlayUI::ShowRescueScreen(GameOverReason reason) {
    const engine::Ref<GamePlay> play = GamePlay::Instance();
    // Written before the first wait, because a later call with another reason is noticed by
    // comparing against this field.
    currentGameOverReson = reason;
    if (HasTimeBar(GameController::gameMode)) play->timeSlider->PauseTimer();
    if (reason == GameOverReason::OUT_OF_MOVES) {
        co_await engine::Seconds(kAlertDelaySeconds);
        // The clock may have ended the game meanwhile.
        if (currentGameOverReson != reason) co_return;
        alertWindow->SetActive(true);
        AudioManager::Instance()->PlaySound(alertSound);
        co_await engine::Seconds(kAlertSeconds);
        alertWindow->SetActive(false);
    }
    play->OnGameOver();
}

void GamePlayUI::OnPauseButtonPressed() {
    if (AcceptButtonPress()) StackManager::Instance()->SpawnUIScreen(window::kPaused, true);
}

}  // namespace BlockBuilder
