/*
 * Plays colorsroad matches in a simulated host and checks speed, road layout, colours, scoring,
 * lives and the bot from outside. Begin starts a match and finds the runner and the player, so a
 * fixture test calls it before anything else. NextRow picks the row ahead from the distance
 * travelled, NextBall picks a ball in it by colour, and Steer drags the finger after that ball
 * until a condition holds or play stops. Tests that need a special situation write it straight
 * into the game's state and then let time run.
 */
#include <set>

#include "engine/physics/colliders_3d.h"
#include "minigames/colorsroad/colors_road_bot_behaviour.h"
#include "minigames/colorsroad/player/ball_sensor.h"
#include "minigames/colorsroad/player/player_follower.h"
#include "minigames/colorsroad/player/player_movement.h"
#include "minigames/colorsroad/player/player_score.h"
#include "minigames/colorsroad/road/obstacles.h"
#include "minigames/colorsroad/show/camera_shake.h"
#include "minigames/colorsroad/show/environment_switcher.h"
#include "minigames/colorsroad/singletons.h"
#include "tests/minigames/common/match_flow.h"

namespace ColorsRoad {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec3;

class ColorsRoadTest : public testing::Test {
protected:
    // A second call within one test starts another match and looks up runner and player again. A
    // match reference from the earlier call must not be used after that.
    minigames::Match& Begin(const std::vector<std::string>& fields = {}) {
        minigames::Match& match = minigames::StartMatch(host, "colorsroad", fields);
        runner = host.Find<PlayerFollower>();
        player = host.Find<PlayerMovement>();
        finger = {540, 400};
        return match;
    }

    // Reads the instance afresh on each call, so it follows the match that Begin started last.
    static Singletons& Game() { return *Singletons::instance; }
    // The player keeps its sideways offset in local y, while a ball's parent keeps it in local x.
    // Steer subtracts the one from the other.
    float Offset() const { return player->GetObject().LocalPosition().y; }

    /// Empty after the last row of a segment.
    Ref<BallsObstacleManager> NextRow() const {
        // The first row beyond the distance travelled wins, so this relies on the children coming
        // in road order. During a jump no row counts.
        for (const auto& row : runner->currentPath->ballsParent->GetAllInChildren<BallsObstacleManager>()) {
            if (!runner->jumped && row->distance > Game().distanceTravelled) return row;
        }
        return {};
    }

    /// Empty once that ball has been collected.
    Ref<BallObstaclData> NextBall(bool ownColor) const {
        if (!NextRow()) return {};
        for (const auto& ball : NextRow()->GetObject().GetAllInChildren<BallObstaclData>()) {
            // Compares two truths: with ownColor the match is a ball of the current colour,
            // without it the first ball of either other colour.
            if ((ball->ColorIndex == Game().currentColorIndex) == ownColor) return ball;
        }
        return {};
    }

    /// Drags towards a ball of each row, no faster than a thumb would, until `isDone`.
    void Steer(bool ownColor, engine::FunctionRef<bool()> isDone) {
        constexpr float kPixelsPerUnitOff = 28;
        host.Down(finger);
        // The second condition lets a caller pass an isDone that is never true and so steer to the
        // end of play.
        while (!isDone() && Game().isPlay) {
            if (const auto ball = NextBall(ownColor)) {
                const float off = ball->GetObject().Parent()->LocalPosition().x - Offset();
                // The clamp limits a step to 1.5 * 28 = 42 pixels. A ball 0.5 units to the side
                // moves the finger 14 pixels.
                finger.x += std::clamp(off, -1.5f, 1.5f) * kPixelsPerUnitOff;
            }
            // Near an edge the finger is lifted and put down at its starting point, so a long pull
            // to one side can go on. Without the lift, the way back would itself be a drag.
            if (finger.x < 20 || finger.x > 1060) {
                host.Up();
                host.Down(finger = {540, 400});
            }
            // Moves even when there is no ball to follow, because the game has to advance for a
            // new row to come up.
            host.Move(finger);
        }
        host.Up();
    }

    support::TestHost host;
    Ref<PlayerFollower> runner;
    Ref<PlayerMovement> player;
    engine::Vec2 finger;
};

TEST(PraiseTest, OnlyAScoreAtTheMarkIsPraisedAndMovesIt) {
    const struct {
        int mark, score;
        std::string_view word;
    } cases[] = {
        {500, 25, ""},      {500, 510, "Nice"},      {500, 531, ""},           {700, 525, ""},
        {700, 720, "Nice"}, {1100, 1100, "Amazing"}, {1500, 1500, "Stunning"}, {2300, 2325, "Marvelous"},
        {2500, 2510, ""}};
    for (const auto& [mark, score, word] : cases) {
        // For may move the mark, so every case gets a Praise of its own, and the mark is read
        // after the call.
        Praise praise{mark};
        EXPECT_EQ(praise.For(score).value_or(""), word) << score;
        EXPECT_EQ(praise.animationScore, word.empty() ? mark : mark + 200) << score;
    }
}

TEST_F(ColorsRoadTest, TwoLapsGainOneSpeedASegmentAndEverySegmentLiesJustAhead) {
    // With the clock stopped, time cannot end the match before both laps are done.
    Begin().Clock().Stop();
    const auto road = runner->pathSystem;
    const int count = static_cast<int>(road->instantiatedPaths.size());
    const auto scenery = host.Find<EnvironmentSwitcher>();
    // The bound is inclusive, so the first path is met three times. With 4 paths the segments run
    // from 0 to 8 and the speed from 5 to 13.
    for (int segment = 0; segment <= 2 * count; ++segment) {
        SCOPED_TRACE(segment);
        const auto path = runner->currentPath;
        EXPECT_EQ(path, road->instantiatedPaths[segment % count]);
        EXPECT_NEAR(path->path->Length(), runner->length, 0.01f);
        EXPECT_FLOAT_EQ(Game().playerSpeed, 5.0f + static_cast<float>(segment));
        EXPECT_EQ(scenery->currentIndex, segment % scenery->environments.size());

        const Vec3 landing = path->endPoint->Position() + path->endPoint->Forward() * 10.0f;
        const auto next = road->instantiatedPaths[(segment + 1) % count];
        EXPECT_LT(glm::distance(next->startPoint->Position(), landing), 0.01f);
        // A dot product of 0.999 allows a tilt of about 2.6 degrees between the two roads.
        EXPECT_GT(glm::dot(next->startPoint->Up(), path->endPoint->Up()), 0.999f);

        // Puts the runner one unit before the end instead of running the whole segment. Even at
        // the first speed of 5 that leaves about 0.2 seconds to the jump.
        Game().distanceTravelled = runner->length - 1;
        host.Until([&] { return runner->jumped; }, 1);
        host.Wait(0.45);
        EXPECT_LT(glm::distance(runner->GetObject().Position(), landing), 1.5f);
    }
}

TEST_F(ColorsRoadTest, EveryRowHoldsTheThreeColoursAndTheirOrderVaries) {
    Begin({minigames::kAsyncBattle});
    std::set<std::vector<int>> orders;
    for (const auto& row : engine::Scene::FindAll<BallsObstacleManager>()) {
        std::vector<int> colors;
        for (const auto& ball : row->GetObject().GetAllInChildren<BallObstaclData>())
            colors.push_back(ball->ColorIndex);
        EXPECT_THAT(colors, testing::UnorderedElementsAre(0, 1, 2));
        orders.insert(colors);
    }
    // Three colours have 3 * 2 * 1 = 6 orders, and all of them must turn up among the rows.
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(ColorsRoadTest, ADragMovesTheBallTheSameWayOnScreenAndNoFurtherThanTheKerb) {
    Begin({minigames::kAsyncBattle});
    host.Drag({20, 400}, {1060, 400}, 0.7);
    EXPECT_GT(host.OnScreen(player->GetObject().Position()).x, 640);
    EXPECT_LE(Offset(), player->limitation.y);

    // Compared exactly: once the finger is up, the ball must not drift at all.
    const float released = Offset();
    host.Wait(0.3);
    EXPECT_EQ(Offset(), released);
}

TEST_F(ColorsRoadTest, ACollectedBallScoresPraisesAt500AndComesBack) {
    minigames::Match& match = Begin({minigames::kAsyncBattle});
    Steer(true, [&] { return match.Score() > 0; });
    const int pointsPerBall = match.Score();
    ASSERT_EQ(500 % pointsPerBall, 0) << "No run would ever stand at 500";
    // One ball short of 500, so the next ball of the right colour lands exactly on the mark.
    match.SetScore(500 - pointsPerBall);
    // Waits for a ball more than 2 units ahead, so that the one remembered below is still to be
    // reached. NextBall is asked first, since it is empty whenever NextRow is.
    host.Until([&] { return NextBall(true) && NextRow()->distance > Game().distanceTravelled + 2; }, 2);
    const auto ball = NextBall(true);
    Steer(true, [&] { return match.Score() == 500; });
    host.Wait(0.3);
    EXPECT_TRUE(host.Shows("Nice"));
    EXPECT_FALSE(ball->GetObject().IsActive());
    host.Wait(0.8);
    EXPECT_TRUE(ball->GetObject().IsActive());
    EXPECT_EQ(match.LivesLost(), 0);
}

TEST_F(ColorsRoadTest, AGateRecoloursTheBallOnceAndMakesItHop) {
    const minigames::Match& match = Begin({minigames::kAsyncBattle});
    const auto holder = runner->currentPath->jumpsParent->GetInChildren<JumpsPlacer>();
    int passes = 0;
    Game().gamePlayEvents.hitJumpPowerUp.Listen(Game(), [&](int) { ++passes; });
    // The next colour round, 2 going to 0, so it always differs from the current one and the
    // change can be seen.
    const int color = (Game().currentColorIndex + 1) % 3;
    holder->gate->ChangeColor(color);

    Steer(true, [&] { return passes > 0; });
    EXPECT_EQ(Game().currentColorIndex, color);
    // The hop lifts the mesh alone, so it is measured against the player's own object.
    const auto height = [&] { return player->mesh->Position().y - player->GetObject().Position().y; };
    host.Wait(0.15);
    EXPECT_GT(height(), 0.7f);
    host.Wait(0.6);
    EXPECT_NEAR(height(), 0, 0.001f);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(match.LivesLost(), 0);
}

TEST_F(ColorsRoadTest, TheThirdWrongBallEndsAnAsynchronousBattleButOtherBumpsAreFree) {
    const minigames::Match& match = Begin({minigames::kAsyncBattle});
    const Ref<Object> rock = Object::Create("Rock");
    // A plain collider that is no ball, 4 units along the path: it must shake the camera and cost
    // no life.
    rock->SetPosition(runner->currentPath->path->PointAt(4));
    rock->Add<engine::SphereCollider>();
    host.Until([&] { return player->cameraShake->IsShaking(); }, 1);
    EXPECT_EQ(match.LivesLost(), 0);

    Steer(false, [&] { return Game().distanceTravelled > 30; });
    EXPECT_EQ(match.LivesLost(), 3);
    host.Until("AsyncResult", 5);
    EXPECT_EQ(host.TextOf("CurrentScore"), std::to_string(match.Score()));
}

TEST_F(ColorsRoadTest, ARestartedShakePutsTheCameraBackAndReturnsItToItsRig) {
    Begin();
    const auto shake = player->cameraShake;
    // Taken before the first shake. If the restart took a shaken position for the resting place,
    // the camera would end off this point.
    const Vec3 rest = shake->GetObject().LocalPosition();
    host.Run("key I\nwait 0.3\nkey I\nwait 0.3");
    EXPECT_FALSE(shake->rig->IsEnabled());
    host.Until([&] { return !shake->IsShaking(); }, 1);
    EXPECT_LT(glm::distance(shake->GetObject().LocalPosition(), rest), 0.001f);
    EXPECT_TRUE(shake->rig->IsEnabled());
}

TEST_F(ColorsRoadTest, TheBotKeepsToItsSideOfThePlayerAboveNothingAndUpToItsCap) {
    minigames::Match& match = Begin();
    const auto bot = host.Find<ColorsRoadBotBehaviour>();
    bot->botWin = false;
    host.Wait(5);
    EXPECT_EQ(host.TextOf("OpponentScore"), "0");

    for (const bool botWin : {false, true}) {
        bot->botWin = botWin;
        std::set<int> leads;
        // A lead is the bot's score minus the player's. The handler writes to a set that lives for
        // one pass, so it is removed before the pass ends.
        const auto listener =
            bot->OnBotScoreChanged.Listen(*bot, [&](int score) { leads.insert(score - match.Score()); });
        match.SetScore(1000);
        host.Wait(25);
        bot->OnBotScoreChanged.Remove(listener);
        // The checks below read the first and last element, which an empty set does not have.
        ASSERT_GE(leads.size(), 1u);
        if (botWin) {
            EXPECT_GE(*leads.begin(), 10);
            EXPECT_LE(*leads.rbegin(), 200);
        } else {
            EXPECT_THAT(leads, testing::ElementsAre(-10));
        }
    }

    // The bot is still on the winning side from the last pass and would need at least 3010, so
    // only its cap can hold it at 2200.
    match.SetScore(3000);
    host.Wait(3.1);
    EXPECT_EQ(host.TextOf("OpponentScore"), "2200");
}

TEST_F(ColorsRoadTest, SteeringBeatsDriftingAndWrongBallsDoNotEndAnOrdinaryMatch) {
    const minigames::Match* match = &Begin();
    host.Wait(99);
    EXPECT_TRUE(match->IsPlaying());
    // More wrong balls than the three that end an asynchronous battle, and yet the match above is
    // still playing.
    EXPECT_GT(host.Find<BallSensor>()->wrongHitCount, 3);
    const int drifting = match->Score();

    match = &Begin();
    Steer(true, [] { return false; });
    // Above 2200, the cap that the test before finds for the bot.
    EXPECT_GT(match->Score(), 2200);
    EXPECT_GT(match->Score(), 1.5 * drifting);
}

}  // namespace
}  // namespace ColorsRoad
