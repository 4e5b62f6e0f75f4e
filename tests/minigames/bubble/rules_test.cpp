/*
 * Checks the rules beneath the play: reading tables and levels, finding the cell for a position,
 * and the rewards. The first tests work on plain data without a running game, while the last two
 * start one, and the final test inspects the level that the game really loads.
 */
#include <set>

#include "engine/render/camera.h"
#include "minigames/bubble/board/group_search.h"
#include "minigames/bubble/rules/rewards.h"
#include "tests/minigames/bubble/bubble_fixture.h"

namespace BubbleShooter {
namespace {

using testing::ElementsAre;

std::vector<int> Line(const std::map<int, int>& codesByColumn) {
    // Columns that are not named stay 0, which means empty. A column must lie below kTextColumns,
    // since the index is not checked.
    std::vector<int> line(MapData::kTextColumns);
    for (const auto& [column, code] : codesByColumn) line[column] = code;
    return line;
}

TEST(BubbleTables, BadFieldsAndLinesAreReadAsFarAsTheyGo) {
    support::WatchedLog log;
    // A field that is no whole number becomes -1, a missing one 0, and a surplus one is dropped:
    // the third row reads an empty field, 5 and 6, and loses the 7. The blank line gives no row.
    EXPECT_EQ(MyUtilities::ParseText("12 \tx\t-3\r\n\r\n+4\t1.5\n\t5\t6\t7\n", 3),
              (Table{{12, -1, -3}, {4, -1, 0}, {-1, 5, 6}}));
    EXPECT_FALSE(log.Contains("Misforned input on line 1"));
    EXPECT_TRUE(log.Contains("Misforned input on line 2"));
    EXPECT_TRUE(log.Contains("Misforned input on line 3"));
}

TEST(BubbleTables, ALevelIsReadMirroredAndAlignedByItsFirstLine) {
    using Entry = MapData::Entry;
    const std::vector<int> middle = Line({{20, 3}, {19, 4}});
    const std::vector<int> top = Line({{20, 5}, {19, 6}, {1, 7}, {0, 8}});
    MapData map;

    // Text lines run from the bottom row up and columns from right to left, two to a bubble. Here
    // the top row uses even columns, so 20 becomes 0 and 0 becomes 10, while the middle row uses
    // odd ones, so 19 becomes 0. Codes in the other columns are ignored.
    map.LoadTable({Line({{18, 1}, {17, 1}}), middle, top});
    EXPECT_TRUE(map.isStartWithLeft);
    EXPECT_THAT(map.BubbleData,
                ElementsAre(Entry{{0, 0}, 5}, Entry{{10, 0}, 8}, Entry{{0, -1}, 4}, Entry{{1, -2}, 1}));
    EXPECT_EQ(map.Displacement(), 0);

    // Loading again replaces the earlier entries. Now the top row uses the odd columns, so column
    // 1 becomes (19 - 1) / 2 = 9.
    map.LoadTable({Line({{20, 1}, {19, 2}}), middle, top});
    EXPECT_FALSE(map.isStartWithLeft);
    EXPECT_THAT(map.BubbleData,
                ElementsAre(Entry{{0, 0}, 6}, Entry{{9, 0}, 7}, Entry{{0, -1}, 3}, Entry{{0, -2}, 2}));
    EXPECT_EQ(map.Displacement(), BUBBLE_RADIUS / 2);
}

TEST(BubbleGrid, EveryPositionGivesACellThatExists) {
    const HexGrid grid{.isStartWithLeft = true};
    EXPECT_EQ(grid.Nearest(grid.Center({4, -3})), (Cell{4, -3}));
    // A place above the board belongs to the top row, and one left of it to column 0. At the right
    // end, row -1 stops at column 9, while row -2 reaches 10.
    EXPECT_EQ(grid.Nearest({0.9f, 0.28f}), (Cell{2, 0}));
    EXPECT_EQ(grid.Nearest({-0.3f, -0.4f}), (Cell{0, -1}));
    EXPECT_EQ(grid.Nearest({4.3f, -0.4f}), (Cell{9, -1}));
    EXPECT_EQ(grid.Nearest({4.6f, -0.85f}), (Cell{10, -2}));
}

TEST_F(BubbleGame, RewardsGoOnInFixedStepsBeyondTheTable) {
    Begin();
    EXPECT_EQ(ComboReward(14), ComboRule(14));
    // Past 14, a combo gains 2000 for each further step and a fall 1000, so 20 fallen bubbles add
    // 6 * 1000. The victory reward stays at its last value.
    EXPECT_EQ(ComboReward(16), ComboRule(14) + 4000);
    EXPECT_EQ(FallReward(20), FallRule(14) * 14 + 6000);
    EXPECT_EQ(VictoryReward(20), FallRule(14));
}

TEST_F(BubbleGame, TheLevelHangsTogetherAndShowsEverySpecialOnItsFirstScreen) {
    Begin();
    const engine::Camera& camera = *engine::Camera::Main();
    const float screenTop = camera.GetObject().Position().y + camera.orthographicSize;
    std::set<int> kinds;
    std::set<int> modifiers;
    for (const auto& bubble : Board().getBubbleList()) {
        EXPECT_GT(bubble->Position().x, LeftWall);
        EXPECT_LT(bubble->Position().x, RightWall);
        // A player who meets a kind only near the top of the level would not meet it in a match.
        if (bubble->Position().y > screenTop - BUBBLE_RADIUS) continue;
        // A changing bubble shows some plain colour as its ID, so it is recorded by its flag
        // instead.
        kinds.insert(bubble->isChanging ? kChanging : bubble->ID);
        modifiers.insert(bubble->special);
    }
    EXPECT_THAT(kinds, ElementsAre(1, 2, 3, 4, 5, kStone, kThunder, kAnchor, kPlasma, kChanging));
    EXPECT_THAT(modifiers, ElementsAre(0, kDecorated, kCostsAShot, kFrozen));
    // Everything must be reachable from the top left bubble; a loose cluster would make the two
    // counts differ.
    EXPECT_EQ(GetConnectedBubble({Board().GetBubbleAtGrid({0, 0})}, kAnyDistance, Follow::AnyBubble).size(),
              Board().getBubbleList().size());
}

}  // namespace
}  // namespace BubbleShooter
