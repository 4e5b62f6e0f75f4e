#pragma once

#include "engine/core/random.h"
#include "minigames/match3d/level_data.h"
#include "sdk/bots/shadow_bot.h"

namespace Match3D {

/// Keeps level with the player, and now and then finds a pair more.
class Match3DBotBehaviour : public KUVSDK::ShadowBot {
public:
    /// The shortest and the longest pause, in seconds.
    engine::Vec2 minMaxtimeInterval{1, 3};

    /// It runs for as long as its object lives.
    void StopSimulator() override {}

private:
    float DrawPauseSeconds() override {
        return engine::Random().Range(minMaxtimeInterval.x, minMaxtimeInterval.y);
    }

    int Step(KUVSDK::SyncBotScoreStatus kind) override {
        return kind == KUVSDK::SyncBotScoreStatus::Extra ? kPairPoints : 0;
    }
};

}  // namespace Match3D
