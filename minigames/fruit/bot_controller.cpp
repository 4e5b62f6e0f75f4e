/*
 * Simulates an opponent's score: one draw at the start settles whether the player wins, and a
 * coroutine then moves the score after the player's at random intervals.
 */
#include "minigames/fruit/bot_controller.h"

#include "engine/core/random.h"
#include "minigames/common/match_hud.h"
#include "minigames/fruit/fruit_controller.h"
#include "minigames/fruit/game_manager.h"

namespace FruitChopper {

void BotController::OnStart() {
    playerWins = engine::Random().Range(0, 100) >= botProbability;
}

engine::Routine BotController::SimulateOpponent() {
    co_await engine::Seconds(1);
    while (GameManager::instance->gameStart) {
        co_await engine::Seconds(engine::Random().Range(0.12f, 0.7f));
        minigames::Match& match = *GameManager::instance->match;
        opponentScore = NextScore(match.Score());
        match.hud->ShowOpponentScore(opponentScore);
    }
}

int BotController::NextScore(int playerScore) const {
    // With the player at 20, an opponent at 10 goes to 15, but one at 15 stays.
    if (playerWins) return opponentScore + (playerScore - opponentScore > kFruitPoints ? kFruitPoints : 0);
    // With the player at 20, an opponent at 20 jumps to 30, and then goes to 35.
    return opponentScore > playerScore ? opponentScore + kFruitPoints : playerScore + 2 * kFruitPoints;
}

}  // namespace FruitChopper
