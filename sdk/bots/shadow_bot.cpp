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
    return std::max(PlayerScore(), totalBotScore) + step;
}

}  // namespace KUVSDK
