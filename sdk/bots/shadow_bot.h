#pragma once

#include "sdk/bots/bot_base.h"

namespace KUVSDK {

/// A bot that does not play but keeps close to the player's score, on the side that `botWin` asks for: a bot
/// that is to win keeps at least a step ahead of the player, one that is to lose at least a step behind, and
/// never below 0. It steps after each pause, and at once when the player has come past it, so that whenever
/// the match ends, the last total it reported decides the outcome as meant. A game's bot states only its
/// pauses and steps.
class ShadowBot : public BotBase {
public:
    engine::Routine SimulateBotBehaviour() override;
    /// The bot's next total, a step on from the higher of the two, against the player's present score.
    int NextScore(int step);
    /// True while the bot's last total is not on its side of the player's score.
    bool IsOnWrongSide() const;

protected:
    virtual float DrawPauseSeconds() = 0;
    virtual int Step(SyncBotScoreStatus kind) = 0;
    /// The least that the bot keeps between its total and the player's: an extra step, and at least a point.
    virtual int Lead();
    /// The highest total that the bot reports, whichever side it is on.
    virtual int Cap() const;
};

}  // namespace KUVSDK
