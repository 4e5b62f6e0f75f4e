#pragma once

#include "engine/core/random.h"
#include "sdk/bots/shadow_bot.h"

namespace HelixJump {

/// Keeps within a few points of the player, in small, quick steps.
class HelixBotBehaviour : public KUVSDK::ShadowBot {
public:
    float minTimeToIncreaseScore = 0.3f;
    float maxTimeToIncreaseScore = 0.7f;
    /// A step is from the first up to, but not including, the second.
    int minScoreMulFactor = 2;
    int maxScoreMulFactor = 6;

private:
    float DrawPauseSeconds() override {
        return engine::Random().Range(minTimeToIncreaseScore, maxTimeToIncreaseScore);
    }

    int Step(KUVSDK::SyncBotScoreStatus kind) override {
        if (kind == KUVSDK::SyncBotScoreStatus::Exact) return 0;
        const int size = engine::Random().Range(minScoreMulFactor, maxScoreMulFactor);
        return kind == KUVSDK::SyncBotScoreStatus::Extra ? size : -size;
    }
};

}  // namespace HelixJump
