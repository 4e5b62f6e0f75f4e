#pragma once

#include <stdexcept>

#include "engine/core/random.h"
#include "sdk/bots/shadow_bot.h"

namespace BubbleShooter {

/// The simulated opponent: every few seconds it draws level with the player, or a little ahead.
class BubbleShooterBotBehaviour : public KUVSDK::ShadowBot {
public:
    static constexpr int kExtraPoints = 100;

    float minTimeToIncreaseScore = 2;
    float maxTimeToIncreaseScore = 7;

    /// It runs until its scene is left.
    void StopSimulator() override { throw std::logic_error("Stopping this bot is not implemented"); }

private:
    float DrawPauseSeconds() override {
        return engine::Random().Range(minTimeToIncreaseScore, maxTimeToIncreaseScore);
    }
    int Step(KUVSDK::SyncBotScoreStatus kind) override {
        return kind == KUVSDK::SyncBotScoreStatus::Extra ? kExtraPoints : 0;
    }
};

}  // namespace BubbleShooter
