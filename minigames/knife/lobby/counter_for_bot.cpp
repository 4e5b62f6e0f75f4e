/*
 * Waits for the tutorial to end, then counts down by frame time and opens the practice scene.
 */
#include "minigames/knife/lobby/counter_for_bot.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "minigames/knife/game_control.h"
#include "minigames/knife/scenes/scenes.h"

namespace KunaiThrow {

void CounterForBot::OnFrame() {
    if (!GameControl::instance->tutorialFinish) return;
    if (timeRemaining > 0) {
        timeRemaining -= engine::Time::Delta();
        // Drops the fraction: 29.7 shows as 29.
        BotWaitingText->SetNumber(static_cast<int>(timeRemaining));
    }
    // The limit is kStartsAtSeconds rather than zero.
    if (timeRemaining <= kStartsAtSeconds) engine::Scene::Load(kPracticeScene);
}

}  // namespace KunaiThrow
