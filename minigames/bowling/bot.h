#pragma once

#include <array>

#include "sdk/bots/bot_base.h"

namespace bowling {

/// The simulated opponent. It bowls a game of its own, so its score grows as a real bowler's does: as the
/// weakest bowler when it is to lose, and the strongest when it is to win.
class Bot : public KUVSDK::BotBase {
public:
    /// The weights of the pin offsets -9 to 0.
    static constexpr std::array probabilityArr{1, 6, 15, 20, 36, 90, 120, 225, 300, 400};
    /// The pins that each level knocks down before the offset.
    static constexpr std::array avg{3, 6, 9};

    /// From 1, and set from `botWin` when the bot starts.
    int botLevel = 2;
    // The range of `timer`, which runs in every second frame only: a pause lasts twice as many seconds.
    float minTimeToPlay = 3;
    float timeOut = 10;
    float timer = 0;
    /// The number of draws. Those that the weights leave over go to the highest offset.
    int sum = 0;

    engine::Routine SimulateBotBehaviour() override;
    void Roll();
    /// A pin offset, -9 to 9.
    int GetRandom() const;
    /// The offset that a draw from 0 up to `sum` stands for.
    static int OffsetFor(int draw);

private:
    void OnCreate() override;
    void DrawPause();
};

}  // namespace bowling
