#pragma once

#include "sdk/bots/shadow_bot.h"

namespace KUVSDK {

/// The bot of every game that brings none of its own. Its pauses and steps come from the game's bot data.
class NormalBotBehaviour : public ShadowBot {
public:
    static constexpr int MinPentaltyCount = 5;
    static constexpr int MaxPentaltyCount = 11;

    float avarageBotscore = 0;
    float botScoreStepCount = 0;

    engine::Routine SimulateBotBehaviour() override;
    /// Ends on the target score, which is put above the player's if the bot is to win. No session runs it.
    engine::Routine AdjustFinalScore();

private:
    float DrawPauseSeconds() override;
    int Step(SyncBotScoreStatus kind) override;
};

}  // namespace KUVSDK
