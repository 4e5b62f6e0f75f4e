/*
 * Shoots at chosen points of the goal mouth and checks the area reported, the keeper's reaction
 * and the wall in between. A test opens practice, places the ball, which starts a turn, then
 * swipes and waits for the result. What a turn depends on, such as the keeper's level or the pool
 * of wall men, is therefore set before Place. Results arrive through the fixture's listeners,
 * which append to lists and counters that the tests read afterwards.
 */
#include "engine/animation/animator.h"
#include "engine/figure/figure.h"
#include "minigames/soccer/wall/wall.h"
#include "tests/minigames/soccer/soccer_fixture.h"

namespace SoccerStrike {
namespace {

using GoalTest = SoccerTest;

std::string_view KeeperState() {
    return GoalKeeper::share->_animator->StateName();
}

TEST_F(GoalTest, EachShotHasOneResultByWhereItWent) {
    OpenPractice();
    const std::pair<Vec2, Result> cases[] = {
        {{-3.1f, 2}, Area::CornerLeft}, {{3.1f, 2}, Area::CornerRight}, {{1.8f, 2.15f}, Area::Top},
        {{-3.1f, 0.8f}, Area::Left},    {{3.1f, 0.8f}, Area::Right},    {{4.4f, 1}, Area::None},
        {{0, 3}, Area::None},           {{0, 1.2f}, Area::None},        {{3.73f, 1}, Area::None}};
    for (const auto& [spot, expected] : cases) {
        // Emptied for each shot, so that ElementsAre with one area also fails when a shot reports
        // twice.
        results.clear();
        Place(0, -17);
        ShootAt(spot);
        AwaitNewTurn();
        EXPECT_THAT(results, testing::ElementsAre(expected)) << spot.x << ", " << spot.y;
    }
}

TEST_F(GoalTest, ACornerOffThePostCountsAsAnOrdinaryGoal) {
    OpenPractice();
    Place(0, -17);
    EXPECT_EQ(Play({3.54f, 2}), Area::Normal);
}

TEST_F(GoalTest, TheKeeperDivesTheRightWayAndTheBallRebounds) {
    OpenPractice();
    int catches = 0;
    GoalKeeper::EventBallHitGK.Listen(listener, [&] { ++catches; });
    for (const auto& [x, landing] : {std::pair{1.5f, "FallStand"}, {-1.5f, "FallStandLeft"}}) {
        Place(0, -17);
        EXPECT_LT(glm::distance(GoalKeeper::share->GetObject().Position(), Vec3(0, 0, -0.5f)), 1e-3f);
        catches = 0;
        EXPECT_EQ(Play({x, 0.8f}), Area::None);
        EXPECT_GT(catches, 0);
        EXPECT_EQ(KeeperState(), landing);
        // The product is positive when the hips lie on the same side of the middle as the shot,
        // for 1.5 and -1.5 alike.
        EXPECT_GT(GoalKeeper::share->GetObject().Get<engine::Figure>()->hips->Position().x * x, 0);
    }
}

TEST_F(GoalTest, TheKeeperCoversTheNearPostAndIgnoresAWildSwipe) {
    OpenPractice();
    Place(-14, -17);
    EXPECT_LT(GoalKeeper::share->GetObject().Position().x, -0.7f);
    Swipe({460, 800});
    const size_t before = results.size();
    // AwaitResult would show just the final state; checking inside the wait covers the whole
    // flight.
    host.Until([&] {
        EXPECT_NE(KeeperState(), "save");
        return results.size() > before;
    });
}

TEST_F(GoalTest, ABetterKeeperReachesFurtherAndALevelThatDoesNotExistChangesNothing) {
    OpenPractice();
    GoalKeeperLevel& levels = *GoalKeeperLevel::share;
    for (const auto& [level, result] : {std::pair{0, Area::Normal}, {2, Area::None}}) {
        levels.setLevel(level);
        Place(0, -17);
        EXPECT_EQ(Play({2.1f, 1}), result) << level;
    }
    // Levels out of range are refused, not clamped: the 2 from the last pass of the loop stays.
    levels.setLevel(-1);
    levels.setLevel(14);
    EXPECT_EQ(levels.Level(), 2);
}

TEST_F(GoalTest, TheWallCoversTheNearPostJumpsAndLosesTheManWhoIsHit) {
    OpenPractice();
    Place(-10, -20, true);
    const Refs<Object> wall = Wall::share->_bodies;
    ASSERT_EQ(wall.size(), 3u);
    // The middle man stands 40% of the way from the ball at (-10, -20) to the near post at (-3.73,
    // 0): x = -10 + 6.27 * 0.4 = -7.49 and z = -20 + 20 * 0.4 = -12.
    EXPECT_LT(glm::distance(wall[1]->Position(), Vec3(-10 + (10 - 3.73f) * 0.4f, 0, -12)), 1e-3f);
    EXPECT_NEAR(wall[2]->Position().x - wall[0]->Position().x, 1.6f, 1e-3f);

    const auto stateOf = [&](int place) {
        return wall[place]->GetInChildren<engine::Animator>()->StateName();
    };
    ShootAt({-3.73f, 0.5f});
    EXPECT_EQ(stateOf(1), "root|Defender_Jump");
    EXPECT_EQ(AwaitResult(), Area::None);
    EXPECT_EQ(stateOf(1), "root|Fall_Down");
    EXPECT_EQ(stateOf(0), "idle");

    // With no others in the pool, he is in the next wall too.
    Wall::share->_bodiesEditor.clear();
    Place(-10, -20, true);
    // The list still holds the men of the first wall, so this is the one who fell, and he must be
    // on his feet again.
    EXPECT_EQ(stateOf(1), "idle");
}

TEST_F(GoalTest, ASmallPoolMakesASmallWall) {
    OpenPractice();
    Wall::share->_bodiesEditor.resize(2);
    Place(5, -20, true);
    EXPECT_EQ(Wall::share->_bodies.size(), 2u);
}

TEST_F(GoalTest, EveryCountryAndNumberHasItsPicture) {
    OpenPractice();
    engine::Figure& keeper = *GoalKeeper::share->GetObject().Get<engine::Figure>();
    for (int country = 0; country <= static_cast<int>(Country::None); ++country) {
        GoalKeeper::share->setUniform(static_cast<Country>(country));
        // Keeps the numbers within 1 to 21: country 0 wears 1 and country 20 wears 21.
        WearNumber(keeper, country % 21 + 1);
        for (const engine::Material& material : keeper.torso->materials)
            EXPECT_GT(material.texture.Size().x, 0);
    }
}

}  // namespace
}  // namespace SoccerStrike
