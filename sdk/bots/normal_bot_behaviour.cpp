/*
 * Supplies the pauses and steps for ShadowBot's loop, after a warm-up. A match that ends during
 * the warm-up is reported as complete only once the wait is over.
 */
#include "sdk/bots/normal_bot_behaviour.h"

#include <cmath>

#include "engine/core/random.h"

namespace KUVSDK {
namespace {

constexpr float kWarmUpSeconds = 4;
constexpr float kFinalScoreDelaySeconds = 0.5f;

}  // namespace

engine::Routine NormalBotBehaviour::SimulateBotBehaviour() {
    co_await engine::Seconds(kWarmUpSeconds);
    // The qualified name runs the base loop; a plain call would start this override again.
    co_await ShadowBot::SimulateBotBehaviour();
}

engine::Routine NormalBotBehaviour::AdjustFinalScore() {
    if (botWin) {
        engine::RandomSource& random = engine::Random();
        if (avarageBotscore < 1) avarageBotscore = static_cast<float>(random.Range(1, 3));
        const float steps =
            timeLeft > 1 ? random.Range(1.0f, timeLeft) : static_cast<float>(random.Range(1, 10));
        // Both factors are at least 1, so the target beats the player by a point or more: 100
        // points, 3.5 steps and an average of 2 give 107.
        targetBotScore = totalPlayerScore + static_cast<int>(std::abs(steps * avarageBotscore));
    }
    co_await engine::Seconds(kFinalScoreDelaySeconds);
    OnScoreChanged(targetBotScore);
    OnScoreComplete();
}

float NormalBotBehaviour::DrawPauseSeconds() {
    return engine::Random().Range(botData->minTimeSyncScore, botData->maxTimeSyncScore);
}

int NormalBotBehaviour::Step(SyncBotScoreStatus kind) {
    if (kind == SyncBotScoreStatus::Extra) return botData->botIncreaseAmount;
    return kind == SyncBotScoreStatus::Lower ? botData->botDecreaseAmount : 0;
}

}  // namespace KUVSDK
