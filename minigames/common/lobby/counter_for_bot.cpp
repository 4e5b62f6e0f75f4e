/*
 * Waits for the tutorial, then counts down by frame time, showing whole seconds with the fraction
 * cut off: 28.9 reads 28.
 */
#include "minigames/common/lobby/counter_for_bot.h"

#include "engine/core/time.h"

namespace minigames {

void CounterForBot::OnFrame() {
    if (!matchMaking->control->tutorialFinish) return;
    if (timeRemaining > 0) {
        timeRemaining -= engine::Time::Delta();
        BotWaitingText->SetNumber(static_cast<int>(timeRemaining));
    }
    if (timeRemaining <= kOpensWithSecondsLeft) matchMaking->PlayNowClicked();
}

}  // namespace minigames
