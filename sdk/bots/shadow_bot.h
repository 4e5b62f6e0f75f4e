#pragma once

#include "sdk/bots/bot_base.h"

namespace KUVSDK {

/// A bot that does not play but keeps close to the player's score: after each pause it takes the higher of
/// the two totals and adds a step, never going below 0. A game's bot states only its pauses and steps.
class ShadowBot : public BotBase {
public:
    engine::Routine SimulateBotBehaviour() override;

protected:
    virtual float DrawPauseSeconds() = 0;
    virtual int Step(SyncBotScoreStatus kind) = 0;
    /// The bot's next total.
    virtual int NextScore(int step);
};

}  // namespace KUVSDK
