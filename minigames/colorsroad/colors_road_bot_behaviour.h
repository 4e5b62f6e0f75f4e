#pragma once

#include "engine/core/random.h"
#include "sdk/bots/shadow_bot.h"

namespace ColorsRoad {

/// Keeps within a few points of the player, up to a score that a very good run beats.
class ColorsRoadBotBehaviour : public KUVSDK::ShadowBot {
public:
    /// Seconds.
    engine::Vec2 minMaxtimeInterval{1, 3};
    int maxScore = 2200;

    /// It runs on, since the player's result is held back until the bot has reported completion.
    void StopSimulator() override {}

private:
    static constexpr int kExtraStep = 10;
    static constexpr int kLowerStep = -5;

    float DrawPauseSeconds() override {
        return engine::Random().Range(minMaxtimeInterval.x, minMaxtimeInterval.y);
    }

    int Step(KUVSDK::SyncBotScoreStatus kind) override {
        if (kind == KUVSDK::SyncBotScoreStatus::Exact) return 0;
        return kind == KUVSDK::SyncBotScoreStatus::Extra ? kExtraStep : kLowerStep;
    }

    int Cap() const override { return maxScore; }
};

}  // namespace ColorsRoad
