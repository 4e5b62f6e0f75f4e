/*
 * Bowls the opponent's game on `BowlingScore::bot()`. The routine counts `timer` down, then rolls
 * the level's usual pins plus a weighted random offset and reports the score. Each roll draws the
 * next pause, and nothing is rolled while the game is over.
 */
#include "minigames/bowling/bot.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "minigames/bowling/bowling_score.h"

namespace bowling {
namespace {

constexpr int kWidestOffset = 9;

}  // namespace

void Bot::OnCreate() {
    DrawPause();
    sum = 2 * std::accumulate(probabilityArr.begin(), probabilityArr.end(), 0) + probabilityArr.back();
}

void Bot::DrawPause() {
    timer = engine::Random().Range(minTimeToPlay, timeOut);
}

int Bot::GetRandom() const {
    return OffsetFor(engine::Random().Range(0, sum));
}

// Takes the weights off the draw in turn until nothing is left: draws 0 and 1 give -9, 2 to 7 give
// -8. `sum` is 2826, and draws from 2026 on give 9.
int Bot::OffsetFor(int draw) {
    for (int offset = -kWidestOffset; offset < kWidestOffset; ++offset) {
        draw -= probabilityArr[kWidestOffset - std::abs(offset)];
        if (draw <= 0) return offset;
    }
    return kWidestOffset;
}

void Bot::Roll() {
    DrawPause();
    BowlingScore& game = BowlingScore::bot();
    // The strongest bowler with offset 3 would get 12; the clamp keeps to the pins that stand.
    const int knocked = std::clamp(GetRandom() + avg.at(botLevel - 1), 0, game.standingPinsCount);
    game.Roll(game.standingPinsCount - knocked);
    engine::Log::Info("Bot score: {}", game.maxScore);
}

engine::Routine Bot::SimulateBotBehaviour() {
    botLevel = botWin ? static_cast<int>(avg.size()) : 1;
    while (true) {
        co_await engine::NextFrame();
        CompleteIfGameOver();
        if (BowlingScore::bot().IsOver()) continue;

        co_await engine::NextFrame();
        timer -= engine::Time::Delta();
        if (timer > 0) continue;
        Roll();
        OnScoreChanged(BowlingScore::bot().maxScore);
    }
}

}  // namespace bowling
