#pragma once

#include "engine/core/component.h"

namespace FruitChopper {

/// An opponent simulated by the game itself, from before the SDK had bots. No session starts it.
class BotController : public engine::Component {
public:
    /// The bot's chance of being the one to win, in percent.
    int botProbability = 50;
    bool playerWins = false;
    int opponentScore = 0;

    engine::Routine SimulateOpponent();

private:
    void OnStart() override;
    int NextScore(int playerScore) const;
};

}  // namespace FruitChopper
