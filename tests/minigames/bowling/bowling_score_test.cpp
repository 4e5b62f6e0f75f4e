/*
 * Checks the score sheet roll by roll, then the spread of the bot's random offsets. Table cases
 * feed pin counts through Knock into a fresh sheet and compare its marks, totals and last result.
 * The player's and the bot's sheets are reached through static calls, so the test that uses them
 * starts a game first.
 */
#include "minigames/bowling/bowling_score.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/bowling/bot.h"

namespace bowling {
namespace {

using enum RollResult;

// Roll takes the pins left standing, not those knocked down. With ten up, a 7 becomes Roll(3), and
// a 3 after it becomes Roll(0).
void Knock(BowlingScore& game, const std::vector<int>& rolls) {
    for (const int pins : rolls) game.Roll(game.standingPinsCount - pins);
}

TEST(BowlingScore, RollsGiveMarksTotalsAndAResult) {
    struct Case {
        std::vector<int> rolls;
        std::string marks;
        std::array<int, 5> totals;
        RollResult result;
    };
    // Totals include the bonus rolls made so far: 10, 10, 4 gives 24, then 24 + 14 = 38, then 42.
    // Frames not yet begun hold -1.
    const Case cases[] = {
        {{7}, "7          ", {7, -1, -1, -1, -1}, NextRoll},
        {{0, 0}, "--         ", {0, -1, -1, -1, -1}, Fail},
        {{10}, "X-         ", {10, -1, -1, -1, -1}, Strick},
        {{0, 10}, "-X         ", {10, -1, -1, -1, -1}, Spare},
        {{0, 10, 3, 4}, "-X34       ", {13, 20, -1, -1, -1}, NextFrame},
        {{7, 3, 5, 2}, "7/52       ", {15, 22, -1, -1, -1}, NextFrame},
        {{10, 10, 4}, "X-X-4      ", {24, 38, 42, -1, -1}, NextRoll},
        {{1, 1, 2, 8, 6, 4, 3}, "112/643    ", {2, 18, 31, 34, -1}, NextRoll},
        {{10, 10, 10, 10, 10}, "X-X-X-X-X  ", {30, 60, 90, 110, 120}, NextFrame},
        {{10, 10, 10, 10, 10, 5}, "X-X-X-X-X5 ", {30, 60, 90, 115, 130}, NextRoll},
        {{10, 10, 10, 10, 10, 10, 10}, "X-X-X-X-XXX", {30, 60, 90, 120, 150}, EndGame},
        {{10, 10, 10, 10, 4, 5}, "X-X-X-X-45 ", {30, 60, 84, 103, 112}, EndGame},
        {{10, 10, 10, 10, 4, 6, 7}, "X-X-X-X-467", {30, 60, 84, 104, 121}, EndGame},
        {std::vector(10, 0), "---------- ", {0, 0, 0, 0, 0}, EndGame},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.marks);
        BowlingScore game;
        Knock(game, test.rolls);
        EXPECT_EQ(game.HittedPins, test.marks);
        EXPECT_EQ(game.RoundsResults, test.totals);
        EXPECT_EQ(game.lastResult, test.result);
        EXPECT_EQ(game.maxScore, *std::ranges::max_element(test.totals));
    }
}

TEST(BowlingScore, ARollAfterTheEndChangesNothing) {
    BowlingScore game;
    Knock(game, std::vector(10, 1));
    EXPECT_EQ(game.Roll(0), EndGame);
    EXPECT_EQ(game.HittedPins, "1111111111 ");
    EXPECT_EQ(game.maxScore, 10);
}

// The 9 is scored again as a strike, so the second frame lifts the total from 20 to 30. The bot's
// roll in between does not prevent that.
TEST(BowlingScore, OnlyThePlayersLatestRollCanBeScoredAgain) {
    BowlingScore::StartGame();
    BowlingScore& game = BowlingScore::instance();
    Knock(game, {7, 3, 9});
    Knock(BowlingScore::bot(), {2});

    EXPECT_EQ(game.Reroll(0), Strick);
    EXPECT_EQ(game.HittedPins, "7/X-       ");
    EXPECT_EQ(game.maxScore, 30);
    EXPECT_THROW(BowlingScore::bot().Reroll(0), std::logic_error);
}

TEST(BowlingBot, DrawsAreSharedAmongTheOffsetsByWeight) {
    std::vector<int> draws(19);
    // Adding 9 maps offsets -9 to 9 onto indexes 0 to 18, and at() throws for anything outside.
    // The weights add up to 2826, so one pass over the draws gives each offset exactly its weight.
    for (int draw = 0; draw < 2826; ++draw) ++draws.at(Bot::OffsetFor(draw) + 9);
    EXPECT_EQ(draws,
              (std::vector{2, 6, 15, 20, 36, 90, 120, 225, 300, 400, 300, 225, 120, 90, 36, 20, 15, 6, 800}));
}

}  // namespace
}  // namespace bowling
