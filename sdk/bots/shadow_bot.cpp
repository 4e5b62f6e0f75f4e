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
    // A lower step under a player who has nothing yet would show the opponent below zero.
    return std::max(0, std::max(PlayerScore(), totalBotScore) + step);
}

}  // namespace KUVSDK
