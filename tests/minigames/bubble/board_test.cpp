/*
 * Lays out small boards, puts a shot into a chosen cell and checks what the board does with it.
 * Land bypasses the launcher, so neither aiming nor the stock of shots plays a part, and the board
 * stands still after Lay. The tests cover popping, falling, the special bubbles, the colours still
 * on offer and the search for a free cell.
 */
#include "tests/minigames/bubble/bubble_fixture.h"

namespace BubbleShooter {
namespace {

TEST_F(BubbleGame, EachKindOfLandingLeavesTheRightBoardComboAndScore) {
    Begin();
    constexpr int kComboBefore = 1;
    const int pop = ComboRule(kComboBefore + 1);
    // Rows run from the top, and a cell's row is zero or negative. In codes such as 304 the
    // hundreds give the ID and the rest the modifier, so 304 is a frozen 3 and reads back as 3.
    // Each removed bubble, the shot included, is worth 10 points: the bomb takes seven bubbles and
    // itself, hence 80.
    const struct {
        const char* what;
        Table before;
        int shot;
        Cell cell;
        Table after;
        int combo;
        int points;
    } cases[] = {
        {"a pair pops", {{3, 3, 1}}, 3, {0, -1}, {{0, 0, 1}}, 2, pop + 30},
        {"one alike is a miss", {{3, 1}}, 3, {0, -1}, {{3, 1}, {3}}, 0, 0},
        {"ice joins no group", {{3, 304}}, 3, {0, -1}, {{3, 3}, {3}}, 0, 0},
        {"what is cut off falls", {{3, 3, 0, 1}, {2}}, 3, {1, -1}, {{0, 0, 0, 1}}, 2, pop + FallRule(1) + 40},
        {"an anchor holds", {{3, 3}, {kAnchor}, {2}}, 3, {2, 0}, {{}, {kAnchor}, {2}}, 2, pop + 30},
        {"a stone does not", {{kStone, 3, 3, 1}}, 3, {1, -1}, {{0, 0, 0, 1}}, 2, pop + FallRule(1) + 40},
        {"thunder, ice scoring once", {{1, 2}, {104, kThunder}}, 3, {2, -1}, {{1, 2}}, 0, 30},
        {"plasma", {{kPlasma, 1, 2, 1, 204}}, 2, {0, -1}, {{0, 1, 0, 1}}, 0, 40},
        {"a rainbow by a pair", {{1, 2, 2}}, kRainbow, {0, -1}, {{1}}, 2, pop + 30},
        {"a rainbow by none", {{1, 2}}, kRainbow, {0, -1}, {{1, 2}, {2}}, kComboBefore, 0},
        {"a rainbow without any colour",
         {{kAnchor}},
         kRainbow,
         {0, -1},
         {{kAnchor}, {kRainbow}},
         kComboBefore,
         0},
        {"a bomb, two links all round",
         {{1, 2, 3, 4, 5, 1, 2}, {2, 3, 4, 5, 1, 2}},
         kBomb,
         {3, -2},
         {{1, 2, 0, 0, 0, 1, 2}, {2, 0, 0, 0, 0, 2}},
         2,
         pop + 80},
        {"codes without a picture", {{99, 3042, -1, 1}}, kBomb, {0, -1}, {{0, 0, 0, 1}}, 2, pop + 40},
        {"random without a plain colour", {{kRandomColor, kAnchor}}, 2, {0, -1}, {{1, kAnchor}, {2}}, 0, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Lay(test.before);
        // The combo is set anew for each case, because earlier ones change it. A pop raises it to
        // 2 and is paid at that count, a miss clears it, and a rainbow that matches nothing leaves
        // it at 1.
        Game().ComboCount = kComboBefore;
        const int scoreBefore = Score();
        Land(test.shot, test.cell);
        // The points for single bubbles arrive some time after the landing, so the score is read
        // only after they are in.
        host.Wait(2.3);
        EXPECT_EQ(Ids(), test.after);
        EXPECT_EQ(Game().ComboCount, test.combo);
        EXPECT_EQ(Score() - scoreBefore, test.points);
    }
}

TEST_F(BubbleGame, APopThawsIceCostsItsShotsAndRecolorsTheBoardAndTheLauncher) {
    Begin();
    Lay({{303, 301, 204, 2, 2, 2, 3007}});
    // The landed shot does not come from the launcher, so the one shot missing afterwards is the
    // price of the popped 303.
    const int shots = Game().RemainBubbleShoot;
    Land(3, {0, -1});
    // A changing bubble may draw its own colour, so give it a few turns.
    for (int turn = 0; turn < 10; ++turn) {
        Board().OnHitBottomArea();
        host.Step(5);
    }
    EXPECT_FALSE(Board().GetBubbleAtGrid({2, 0})->isFreezed);
    EXPECT_EQ(Game().RemainBubbleShoot, shots - 1);
    EXPECT_EQ(Ids(), (Table{{0, 0, 2, 2, 2, 2, 2}}));
    // At the pop the changing bubble could still take the colour of the bubbles that were going, and the
    // launcher follows the board only after a break; so look at it as the next break would.
    Game().needUpdateBullet = true;
    host.Step();
    EXPECT_EQ(Game()._loadedBubble->ID, 2);
    EXPECT_EQ(Game()._waitingBubble->ID, 2);
}

TEST_F(BubbleGame, TheLastBubblesColorIsDrawnOnlyWhenThereIsNoOther) {
    Begin();
    Lay({{4, 5}});
    // The draw is random, so it is repeated: a 5 that turned up only now and then could slip past
    // a single check.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(Board().GetRandomColor(), 4);
    Lay({{kStone, kThunder, 5}});
    EXPECT_EQ(Board().GetRandomColor(), 5);
    Lay({{kStone, kThunder}});
    EXPECT_EQ(Board().GetRandomColor(), kNoColor);
}

TEST_F(BubbleGame, AShotThatCannotBackOffStillFindsAFreeCell) {
    Begin();
    Lay({{1, 2, 3}, {4, 5}});
    // The cell is already taken and the shot has not flown, so there is no path to go back along.
    // It must end up in the row below the two filled ones, linked to a neighbour.
    const auto shot = Land(1, {1, 0});
    EXPECT_EQ(shot->_positionY, -2);
    EXPECT_FALSE(shot->linkedBubbles.empty());
}

}  // namespace
}  // namespace BubbleShooter
