/*
 * Plays whole timed rounds, from the count before kick-off through scoring, bonus time and absence
 * to the final report. StartRound begins a match, and the tests then either wait for kick-off or
 * act during the count on purpose. The clock, score and lives belong to the current match, while
 * the shots come from the fixture, so the tests check that the two stay in step, above all when a
 * round ends during a shot.
 */
#include <nlohmann/json.hpp>

#include "minigames/soccer/round/bot_controller.h"
#include "minigames/soccer/wall/wall.h"
#include "sdk/session/kuv_manager.h"
#include "tests/minigames/soccer/soccer_fixture.h"

namespace SoccerStrike {
namespace {

using minigames::Match;

class RoundTest : public SoccerTest {
protected:
    Match& StartRound(const std::vector<std::string>& fields = {}) {
        Match& match = minigames::StartMatch(host, "soccer", fields);
        SlowMotion::share->_mode = "Never";
        return match;
    }

    static void LeaveSeconds(double seconds) {
        minigames::MatchClock& clock = Match::Current()->Clock();
        // The clock takes a change, not a value: to go from 60 seconds to 20 it is given -40. It
        // needs a running match.
        clock.Add(seconds - clock.SecondsLeft());
    }
};

TEST_F(RoundTest, AfterTheCountSwipesEarnEveryKindOfScore) {
    StartRound();
    for (const char* count : {"3", "2", "1", "Go"}) {
        host.Wait(0.5);
        EXPECT_EQ(host.TextOf("Count"), count);
        EXPECT_FALSE(host.Shows("MatchClock"));
        host.Wait(0.35);
        // A swipe during each word of the count must be ignored, which the check of kicks after
        // the loop proves.
        Swipe({0, 800});
    }
    EXPECT_EQ(kicks, 0);
    AwaitKickOff();
    host.Wait(0.1);
    EXPECT_EQ(host.TextOf("MatchClock"), "75");
    EXPECT_EQ(GoalKeeperLevel::share->Level(), DemoShoot::share->initialGKLevel);

    int total = 0;
    const std::pair<Vec2, int> shots[] = {
        {{3.1f, 2}, 90}, {{-1.8f, 2.15f}, 60}, {{-3.1f, 0.8f}, 30}, {{2.35f, 1.3f}, 10}};
    for (const auto& [spot, points] : shots) {
        Place(0, -17);
        Play(spot);
        host.Wait(0.2);
        EXPECT_TRUE(host.Shows(fmt::format("+{}", points))) << points;
        EXPECT_TRUE(host.Shows("GOAL!"));
        EXPECT_EQ(host.TextOf("PlayerScore"), std::to_string(total += points));

        // The next turn is due 1.5 seconds after the result: 0.2 + 1.25 = 1.45 is still too early,
        // and another 0.1 is past it.
        const int turn = turns;
        host.Wait(1.25);
        EXPECT_EQ(turns, turn);
        host.Wait(0.1);
        EXPECT_EQ(turns, turn + 1);
        // The new turn picks its own spot, so the 0 given to Place must be gone.
        EXPECT_NE(Ball().x, 0);
    }
}

TEST_F(RoundTest, AimedSwipesFarOutscoreCarelessOnesAndSomeKicksFaceTheWall) {
    const Match& match = StartRound();
    AwaitKickOff();
    int walls = 0;
    const auto scoreOf = [&](const auto& shoot) {
        const int before = match.Score();
        for (int shot = 0; shot < 6; ++shot) {
            // Read before the shot, since AwaitNewTurn already brings up the wall of the next one.
            walls += Wall::share->IsWall();
            shoot();
            AwaitNewTurn();
        }
        return match.Score() - before;
    };
    const int careless = scoreOf([this] { Swipe({0, 650}); });
    const int aimed = scoreOf([this] { ShootAt({Ball().x < 0 ? 3.0f : -3.0f, 1.95f}); });
    // Six corners would give 540, so 450 leaves room for one miss.
    EXPECT_GE(aimed, 450);
    EXPECT_LT(careless, aimed / 3);
    EXPECT_EQ(walls, 4);
}

TEST_F(RoundTest, TheBonusTargetComesEveryThirtySecondsAndAHitAddsThree) {
    Match& match = StartRound();
    const Ref<Object> target = ScoreAndTimeManager::instance->extraTimer;
    // The first target is due 10 seconds into the round, and the next one 30 seconds after that.
    host.Wait(9.9);
    EXPECT_FALSE(target->IsActive());
    Place(0, -17);
    host.Wait(0.2);
    ASSERT_TRUE(target->IsActive());

    ShootAt({3, 1.5f});
    const double secondsLeft = match.Clock().SecondsLeft();
    host.Wait(1.5);
    // 1.5 seconds have been played and 3 added, so the clock stands 1.5 higher than at the shot.
    EXPECT_NEAR(match.Clock().SecondsLeft(), secondsLeft - 1.5 + 3, 0.02);
    EXPECT_TRUE(host.Shows("BonusTime"));
    host.Wait(27.5);
    EXPECT_FALSE(target->IsActive());
    host.Wait(1);
    EXPECT_TRUE(target->IsActive());
}

TEST_F(RoundTest, TimeAwayComesOffTheClockAndCanEndTheRound) {
    Match& match = StartRound({"MaxPauseDuration=60"});
    AwaitKickOff();
    LeaveSeconds(20);
    host.Away(5);
    host.Wait(0.2);
    // 20 less the 5 away and the moment since is just under 15, and the fraction is dropped.
    EXPECT_EQ(host.TextOf("MatchClock"), "14");
    EXPECT_EQ(host.TextOf("ResumeNumber"), "3");
    EXPECT_EQ(host.TextOf("ResumeCount"), "Get ready");
    host.Wait(4);

    LeaveSeconds(15);
    // Away for longer than the 15 seconds left but well within the 60 allowed, so it is the clock
    // that ends the round.
    host.Away(20);
    host.Step(2);
    EXPECT_TRUE(match.HasEnded());
    EXPECT_FALSE(host.Shows("ResumeCount"));
}

TEST_F(RoundTest, TheServersEndDuringTheCountEndsTheRoundWhenTheCountIsOver) {
    const Match& match = StartRound();
    KUVSDK::KUVManager::Instance->OnEndGame();
    host.Wait(3.8);
    EXPECT_FALSE(match.HasEnded());
    host.Wait(0.4);
    EXPECT_TRUE(match.HasEnded());
}

TEST_F(RoundTest, AGoalAfterTheLastSecondDoesNotCount) {
    const Match& match = StartRound();
    AwaitKickOff();
    Place(0, -17);
    Play({3.1f, 0.8f});
    Place(0, -17);
    ShootAt({3.1f, 2});
    // Set after the swipe, so the ball is already on its way when time runs out.
    LeaveSeconds(1.3);
    EXPECT_EQ(AwaitResult(), Area::CornerRight);
    EXPECT_TRUE(match.HasEnded());
    BotController::instance->ResultScreen();

    host.Until("GameResult");
    const auto finishes = host.Sent("GAME_FINISHED");
    ASSERT_EQ(finishes.size(), 1u);
    // Just the first goal counts: 30, not 30 + 90.
    EXPECT_EQ(finishes[0].Data()["SCORE"], 30);
}

TEST_F(RoundTest, AnAsynchronousBattleHasNoClockAndEndsAtTheThirdMiss) {
    const Match& match = StartRound({minigames::kAsyncBattle});
    // Longer than the 75 seconds of an ordinary round, which would be over by now.
    host.Wait(80);
    for (int miss = 1; miss <= 3; ++miss) {
        ASSERT_TRUE(match.IsPlaying());
        EXPECT_EQ(Play({0, 4}), Area::None);
        EXPECT_EQ(match.LivesLost(), miss);
        AwaitNewTurn();
    }
    EXPECT_TRUE(match.HasEnded());
    // A late miss after the end must not take a fourth life.
    GoalDetermine::EventFinishShoot.Raise(false, Area::None);
    EXPECT_EQ(match.LivesLost(), 3);

    minigames::Rematch(host);
    AwaitKickOff();
    Place(0, -17);
    Play({-3.1f, 2});
    // Asks for the current match again, because the reference above was taken from the round
    // before the rematch.
    EXPECT_EQ(Match::Current()->Score(), 90);
}

}  // namespace
}  // namespace SoccerStrike
