/*
 * Fills in the game-over window and hands the score to the running DemoGame.
 */
#include "minigames/block/shell/game_over.h"

#include "minigames/block/demo_game.h"
#include "sdk/host/current_config.h"

namespace BlockBuilder {

namespace {

// A reason without a line of its own reads as out of room.
KUVSDK::Wording Explain(GameOverReason reason) {
    if (reason == GameOverReason::TIME_OVER) return {"Time's up!", "انتهى الوقت!"};
    if (reason == GameOverReason::BOMB_COUNTER_ZERO) return {"Boom!", "انفجرت القنبلة!"};
    return {"Out of room!", "نفدت المساحة!"};
}

}  // namespace

void GameOver::ShowReason(GameOverReason reason) {
    txtReason->SetText(Explain(reason).Chosen());
}

void GameOver::SetLevelScore(int score) {
    txtScore->SetNumber(score);
    // Without a DemoGame the score is only shown.
    if (DemoGame::Instance) DemoGame::Instance->SubmitResult(score);
}

}  // namespace BlockBuilder
