#include "sdk/bots/shadow_bot.h"

#include <algorithm>

namespace KUVSDK {

engine::Routine ShadowBot::SimulateBotBehaviour() {
    while (true) {
        if (CompleteIfGameOver()) co_await engine::NextFrame();
        co_await engine::Seconds(DrawPauseSeconds());
        totalBotScore = NextScore(Step(GetRandomBotScoreSync()));
        OnScoreChanged(totalBotScore);
    }
}

int ShadowBot::NextScore(int step) {
    // A step back from nothing would show a score that no player can have.
    return std::max(0, std::max(PlayerScore(), totalBotScore) + step);
}

}  // namespace KUVSDK
