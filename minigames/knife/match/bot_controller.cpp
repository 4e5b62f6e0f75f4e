/*
 * Copies the simulated opponent's number from the lobby and passes points on to the match.
 */
#include "minigames/knife/match/bot_controller.h"

#include "minigames/common/match.h"
#include "minigames/knife/game_control.h"

namespace KunaiThrow {

void BotController::OnStart() {
    botMobileNumber = GameControl::instance->botMobileNumber;
}

void BotController::ResultScreen() {
    engine::Log::Info("Result screen");
}

void BotController::ScoresEqual(int value) {
    // Call it only during a match, as the current one is used directly.
    minigames::Match::Current()->AddScore(value);
}

}  // namespace KunaiThrow
