/*
 * Plays the modes built around the basic shot: the shoot-out, the computer's own shooting,
 * replays, the practice panels and the stand-alone game from tutorial to bot match. The tests open
 * a scene by name, act through its buttons and sliders, and compare the texts on screen with the
 * state of the shared game objects. Most of the waiting is tied to results and turns, because the
 * next step of a mode follows from the end of a shot.
 */
#include "engine/device/settings.h"
#include "engine/figure/figure.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "minigames/soccer/camera/switch_camera.h"
#include "minigames/soccer/game_control.h"
#include "minigames/soccer/keeper/goal_keeper_horizontal_fly.h"
#include "tests/minigames/soccer/soccer_fixture.h"

namespace SoccerStrike {
namespace {

using ModesTest = SoccerTest;

TEST_F(ModesTest, TheShootOutAlternatesTenShotsAndNamesItsWinner) {
    Open("SoccerMatch");
    SlowMotion::share->_mode = "Never";
    // Indexed by isPlayers: goals[1] counts the player's goals and goals[0] the computer's.
    int goals[2] = {};
    Vec3 playersSpot;
    for (int shot = 1; shot <= 10; ++shot) {
        SCOPED_TRACE(shot);
        const bool isPlayers = shot % 2 == 1;
        // Two shots make a turn: shots 1 and 2 show 1, shots 9 and 10 show 5.
        EXPECT_EQ(host.TextOf("Turn"), std::to_string((shot + 1) / 2));
        // The wall stands in turns 2 and 4, for both sides alike.
        EXPECT_EQ(Wall::share->IsWall(), shot == 3 || shot == 4 || shot == 7 || shot == 8);
        EXPECT_EQ(engine::Camera::Main()->GetObject().Position().z < 0, isPlayers);
        EXPECT_EQ(host.CanTap("Button-Left"), !isPlayers);
        EXPECT_EQ(GoalKeeperLevel::share->Level(), isPlayers ? 0 : 13);
        if (isPlayers) {
            playersSpot = Ball();
            ShootAt({Ball().x < 0 ? 3.0f : -3.0f, 1});
        } else {
            // The computer must shoot from the spot the player has just used, so the spot is noted
            // on the odd shots and compared on the even ones.
            EXPECT_LT(glm::distance(Ball(), playersSpot), 0.01f);
        }
        goals[isPlayers] += AwaitResult() != Area::None;
        host.Wait(2.1);
    }
    ASSERT_EQ(goals[true], 5);
    EXPECT_EQ(host.TextOf("GoalsAI"), std::to_string(goals[false]));
    // The computer's goals vary from run to run, but against five out of five it can at most draw,
    // so a defeat has to be staged below.
    EXPECT_EQ(host.TextOf("Verdict"), goals[false] < 5 ? "You Won" : "Duel");

    host.TapWhenReady("Button-Restart");
    host.Step();
    EXPECT_EQ(host.TextOf("GoalsMe"), "0");
    for (const char* verdict : {"Duel", "You Lose"}) {
        for (int shot = 0; shot < 10; ++shot) {
            // Raises the results directly instead of shooting. With all misses it is 0-0, a duel;
            // for "You Lose" the second shot, which is the computer's, goes in and makes it 0-1.
            GoalDetermine::EventFinishShoot.Raise(shot == 1 && verdict[0] == 'Y', Area::None);
            host.Wait(2.1);
        }
        EXPECT_EQ(host.TextOf("Verdict"), verdict);
        host.TapWhenReady("Button-Restart");
    }
}

TEST_F(ModesTest, TheComputerKeepsShootingAgainstItselfOrAPlayerWhoSteersTheKeeper) {
    Open("SoccerShooter");
    host.Until([this] { return results.size() == 3; });
    EXPECT_EQ(kicks, 3);
    EXPECT_TRUE(SwitchCamera::share->IsFront());

    Open("SoccerGoalkeeper");
    EXPECT_FALSE(SwitchCamera::share->IsFront());
    const auto keeperOnScreen = [this] { return host.OnScreen(GoalKeeper::share->GetObject().Position()).x; };
    const float before = keeperOnScreen();
    host.Down(Vec2(engine::Scene::Find("Button-Left")->Position()));
    host.Wait(0.6);
    host.Up();
    host.Step(2);
    const float after = keeperOnScreen();
    EXPECT_LT(after, before - 30);
    host.Wait(0.4);
    // Exact equality is meant: once the button is up, the keeper must stand still, not drift.
    EXPECT_EQ(keeperOnScreen(), after);
    AwaitResult();
}

TEST_F(ModesTest, AReplayRepeatsTheBallAndTheKeepersHands) {
    OpenPractice();
    const Vec3 firstSpot = Ball();
    // No shot has been taken yet, so there is nothing to repeat and the ball must stay where it
    // was.
    host.Tap("Button-Replay");
    host.Wait(1.5);
    EXPECT_LT(glm::distance(Ball(), firstSpot), 0.01f);

    // The ball and a hand, in each frame from when the ball is well under way.
    const auto watch = [this] {
        // Both runs start their frames at the same height of the ball, not at a fixed time after
        // the swipe or tap, so frame n of one can be compared with frame n of the other.
        host.Until([] { return Ball().y > 0.8f; }, 3);
        std::vector<std::pair<Vec3, Vec3>> frames;
        for (int frame = 0; frame < 80; ++frame, host.Step()) {
            frames.emplace_back(Ball(), GoalKeeper::share->armLeft.bone3->Position());
        }
        return frames;
    };
    Place(8, -20);
    ShootAt({3, 2});
    const auto played = watch();
    AwaitNewTurn();
    host.Tap("Button-Replay");
    const auto replayed = watch();
    for (size_t frame = 0; frame < played.size(); ++frame) {
        // The ball is compared up to the goal line and loosely; the hand must match closely in all
        // 80 frames.
        if (played[frame].first.z < 0) {
            EXPECT_LT(glm::distance(played[frame].first, replayed[frame].first), 0.3f) << frame;
        }
        ASSERT_LT(glm::distance(played[frame].second, replayed[frame].second), 0.01f) << frame;
    }

    // Leaves the replay, after which a live swipe must work and the keeper must save again.
    host.Tap("Button-Same");
    host.Step(2);
    EXPECT_EQ(Play({0, 1.2f}), Area::None);
}

TEST_F(ModesTest, ThePanelsSetTheirValuesAndFollowThem) {
    OpenPractice();
    const auto slide = [this](const std::string& title, float value) {
        engine::Scene::Find("Slider-" + title)->Get<engine::Slider>()->SetValue(value);
        return host.TextOf("Value-" + title);
    };
    host.Tap("Shot");
    host.Step();
    EXPECT_EQ(slide("Distance", 0.25f), "19.00m");
    EXPECT_EQ(slide("Side", 0.6f), "03.00m");
    host.Tap("Play");
    host.Step();
    host.Tap("Button-Same");
    host.Tap("Shot");
    host.Step();
    EXPECT_LT(glm::distance(Ball(), Vec3(3, 0.16f, -19)), 0.01f);
    // The speed follows the straight distance to the middle of the goal, here the root of 3 * 3 +
    // 19 * 19, about 19.24, not the 19 of the slider.
    EXPECT_EQ(host.TextOf("Value-Speed"), "20.43m");

    host.Tap("Keeper");
    host.Step();
    EXPECT_EQ(slide("Level", 0.55f), "7");
    EXPECT_EQ(host.TextOf("Value-Fly distance"), "1.60");
    host.Tap("Switch-Be the keeper");
    host.Step();
    EXPECT_EQ(host.TextOf("Value-Level"), "13");
    EXPECT_FALSE(engine::Scene::Find("Button-Shoot"));
    host.Tap("Switch-Be the keeper");
    host.Step();
    // Playing as keeper raised the level to 13; switching back must restore the 7 chosen before.
    EXPECT_EQ(GoalKeeperLevel::share->Level(), 7);
}

TEST_F(ModesTest, TheStandAloneGameShowsItsTutorialOnceThenFindsABotAndPlays) {
    // Other games have a scene of this name too.
    engine::Scene::Register("another game", "HomeScene", [] {});
    Open("HomeScene");
    host.Wait(10);
    EXPECT_FALSE(host.Shows("Button-Previous"));
    // One step back and four forward: the taps go to page 2, 1, 2 and 3, and the last one closes
    // the tutorial.
    for (const char* button :
         {"Button-Next", "Button-Previous", "Button-Next", "Button-Next", "Button-Next"}) {
        host.TapWhenReady(button, 1);
    }
    host.Wait(5.1);
    EXPECT_FALSE(host.Shows("Tutorial"));
    EXPECT_THAT(host.TextOf("BotNumber"), testing::MatchesRegex("[7-9][0-9]{2}XXXX[7-9][0-9]{2}"));
    host.Until("PlayerScore", 3);

    minigames::Match::Current()->End();
    host.TapWhenReady("Button-Home");
    host.Until("Finding a player", 1);
    EXPECT_FALSE(host.Shows("Tutorial"));
    // Going home loads the scene again, and this must not leave a second controller beside the
    // first.
    EXPECT_EQ(engine::Scene::FindAll<GameControl>().size(), 1u);
}

}  // namespace
}  // namespace SoccerStrike
