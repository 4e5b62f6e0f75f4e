#include "sdk/bots/shadow_bot.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"

namespace KUVSDK {

engine::Routine ShadowBot::SimulateBotBehaviour() {
    // Its first step comes after a whole pause, however the player starts.
    bool hasStepped = false;
    while (true) {
        if (CompleteIfGameOver()) co_await engine::NextFrame();
        const double stepAt = engine::Time::Now() + DrawPauseSeconds();
        // No moment to react when the player comes past: the match may end in the next frame, and its result
        // takes the last total that the bot reported.
        co_await engine::Until([this, &stepAt, &hasStepped] {
            return isGameOver || (hasStepped && IsOnWrongSide()) || engine::Time::Now() >= stepAt;
        });
        if (isGameOver) continue;
        hasStepped = true;
        totalBotScore = NextScore(Step(GetRandomBotScoreSync()));
        OnScoreChanged(totalBotScore);
        // Whoever hears the step may score at once; that is answered in the next frame, not in a loop here.
        co_await engine::NextFrame();
    }
}

int ShadowBot::NextScore(int step) {
    const int player = PlayerScore();
    const int lead = Lead();
    const int next = std::max(player, totalBotScore) + step;
    const int sided = botWin ? std::max(next, player + lead) : std::min(next, player - lead);
    return std::clamp(sided, 0, Cap());
}

bool ShadowBot::IsOnWrongSide() const {
    const int player = PlayerScore();
    // A winning bot held at its cap has nothing left to answer with.
    if (botWin && totalBotScore >= Cap()) return false;
    // Against a player who has nothing, a losing bot can do no better than nothing too.
    return botWin ? totalBotScore <= player : totalBotScore >= player && totalBotScore > 0;
}

int ShadowBot::Lead() {
    return std::max(1, Step(SyncBotScoreStatus::Extra));
}

int ShadowBot::Cap() const {
    return std::numeric_limits<int>::max();
}

}  // namespace KUVSDK
