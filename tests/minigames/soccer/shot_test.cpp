/*
 * Checks how a swipe becomes a flight, and how the computer's shots, slow motion and the camera
 * behave around it. The tests place the ball, swipe in screen pixels and read the velocity soon
 * after the kick, before the flight has changed it much. Forward speed comes from the distance to
 * the goal, and lift from the length of the swipe. The computer's tests build a path first and
 * then compare the ball with it. Time scale is shared by the whole engine, so a test that slows it
 * also checks that it recovers.
 */
#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "minigames/soccer/camera/camera_manager.h"
#include "minigames/soccer/wall/wall.h"
#include "tests/minigames/soccer/soccer_fixture.h"

namespace SoccerStrike {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

using ShotTest = SoccerTest;

TEST_F(ShotTest, TheForwardSpeedGrowsWithTheDistance) {
    OpenPractice();
    // The second and third places are both 23.25 from the middle of the goal, one straight ahead
    // and one at an angle, so they must give the same speed.
    const std::pair<Vec2, float> cases[] = {
        {{0, -12}, 18}, {{0, -23.25f}, 24}, {{-13.95f, -18.6f}, 24}, {{15, -30}, 30}};
    for (const auto& [place, speed] : cases) {
        Place(place.x, place.y);
        Swipe({0, 700});
        host.Wait(0.2);
        // Leaves out the upward part, which depends on the swipe and not on the place.
        EXPECT_NEAR(glm::length(Vec2(Velocity().x, Velocity().z)), speed, 0.05f)
            << place.x << ", " << place.y;
    }
}

TEST_F(ShotTest, OnlyALongEnoughUpwardSwipeFromTheBallToSomewhereAheadKicks) {
    OpenPractice();
    struct Case {
        const char* name;
        // From the middle of the ball.
        Vec2 from, to;
        bool kicks;
    };
    // Each refused case breaks one rule. The swipe that ends on the ball is 120 px long and points
    // upwards, so its length is not what stops it.
    const Case cases[] = {{"99 px", {0, 0}, {0, 99}, false},
                          {"101 px", {0, 0}, {0, 101}, true},
                          {"downwards", {0, 0}, {0, -150}, false},
                          {"beside the ball", {200, 0}, {200, 800}, false},
                          {"ending on the ball", {0, -60}, {0, 60}, false},
                          {"ending behind the ball", {0, -76}, {300, -74}, false}};
    for (const Case& swipe : cases) {
        host.Wait(1.1);
        Place(0, -20);
        const int before = kicks;
        const Vec2 ball = host.OnScreen(Ball());
        host.Drag(ball + swipe.from, ball + swipe.to);
        host.Step();
        EXPECT_EQ(kicks > before, swipe.kicks) << swipe.name;
    }
}

TEST_F(ShotTest, ATapOnTheBallDoesNotSpoilTheSwipeThatFollows) {
    OpenPractice();
    Place(0, -20);
    const Vec2 ball = host.OnScreen(Ball());
    host.TapAt(ball);
    host.Wait(0.8);
    // Four times slower than Swipe, yet the lift is still 300 * 0.008 = 2.4: length counts, not
    // pace.
    host.Drag(ball, ball + Vec2{0, 300}, 0.4);
    ASSERT_EQ(kicks, 1);
    EXPECT_NEAR(Velocity().y, 2.4f, 0.2f);
}

TEST_F(ShotTest, ASecondSwipeBendsTheBallSidewaysUntilItIsNearTheGoal) {
    OpenPractice();
    // 100 px sideways give 100 * 0.06 * 0.8 = 4.8. After 0.78 seconds the ball is too near the
    // goal and the same swipe gives nothing.
    for (const auto& [delay, sideways] : {std::pair{0.3, 100 * 0.06f * 0.8f}, {0.78, 0.0f}}) {
        host.Wait(1.1);
        Place(0, -30);
        Swipe({0, 950});
        host.Wait(delay);
        const float rising = Velocity().y;
        host.Drag({300, 600}, {400, 900}, 0.05);
        EXPECT_NEAR(Velocity().x, sideways, 0.05f);
        // The second swipe also goes 300 px up, but that must add no lift, so the ball keeps
        // losing height speed to gravity.
        EXPECT_LT(Velocity().y, rising);
    }
}

TEST_F(ShotTest, TurningTheScreenNarrowsTheViewAndTheGoalCanStillBeHit) {
    OpenPractice();
    Place(0, -20);
    EXPECT_EQ(engine::Camera::Main()->fieldOfView, 40);
    engine::Device::SetOrientation(engine::Orientation::Landscape);
    engine::Screen::SetWindow({960, 540});
    host.Step(2);
    EXPECT_EQ(engine::Camera::Main()->fieldOfView, 30);

    // The same share of the screen's height gives the same lift.
    Swipe({host.OnScreen({3, 1, 0}).x - host.OnScreen(Ball()).x, 400});
    EXPECT_NEAR(Velocity().y, 400 * 0.008f * 1920 / 1080, 0.2f);
    EXPECT_EQ(AwaitResult(), Area::Right);
}

TEST_F(ShotTest, TheFourthShotIsSlowedForSixSecondsAndNoLaterOne) {
    // Opened directly, since OpenPractice would switch slow motion off.
    Open("SoccerTuning");
    for (int shot = 1; shot <= 8; ++shot) {
        Place(0, -17);
        ShootAt({1.8f, 2.1f});
        int slowFrames = 0;
        const int turn = turns;
        host.Until([&] {
            slowFrames += engine::Time::Scale() < 1;
            return turns > turn;
        });
        // Six seconds at 60 frames each make 360; the 12 allow for frames at either end.
        EXPECT_NEAR(slowFrames, shot == 4 ? 360 : 0, 12) << shot;
    }
}

TEST_F(ShotTest, ASlowMotionEndsWithItsScene) {
    OpenPractice();
    SlowMotion::share->_mode = "Always";
    Place(0, -17);
    ShootAt({0, 1});
    host.Until([] { return engine::Time::Scale() < 1; });
    engine::Scene::Load("HomeScene");
    host.Step(2);
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(ShotTest, AComputerPathKeepsToItsSideItsDifficultyAndTheHeightTable) {
    OpenPractice();
    Place(0, -20, true);
    ShootAI& shooter = *ShootAI::shareAI;
    float bend = 0;
    ShootAI::EventChangeCurveRange.Listen(listener, [&](float value) { bend = value; });
    // The path has a random part, so the limits are tried on many of them.
    for (int round = 0; round < 50; ++round) {
        const std::vector<Vec3> path = shooter.createPath(Direction::Left, 1, 1, Ball());
        const Vec3 arrival = shooter._debugPath.front();
        EXPECT_THAT(arrival.x, AllOf(Ge(-3.45f), Le(-3.3f)));
        EXPECT_THAT(arrival.y, AllOf(Ge(0.145f), Le(2.4f)));
        // Dividing by the limit of its own side makes the share positive for a bend either way; at
        // full difficulty it must be close to 1.
        EXPECT_THAT(bend / (bend < 0 ? shooter._maxLeft : shooter._maxRight), AllOf(Ge(0.949f), Le(1)));
        EXPECT_LT(-shooter._maxLeft, 1);
        EXPECT_NEAR(path.front().z, -3, 1e-4f);
        // The path runs from the goal back towards the ball, so z falls from -3 and the last point
        // still lies in front of the ball.
        EXPECT_TRUE(std::ranges::is_sorted(path, std::greater{}, &Vec3::z));
        EXPECT_GT(path.back().z, Ball().z);
    }
    EXPECT_FLOAT_EQ(DataShootAI::At(shooter.dataShootAI, 20)._yEnd_Max_When_Mid_Max, 1.65f);
    EXPECT_FLOAT_EQ(DataShootAI::At(shooter.dataShootAI, 10)._yEnd_Max_When_Mid_Max, 0.76f);
    EXPECT_FLOAT_EQ(DataShootAI::At(shooter.dataShootAI, 50)._yMid_Min, 3.2f);
}

TEST_F(ShotTest, AComputerShotArrivesWhereItsPathEndsEvenWhenThePathIsOnePoint) {
    OpenPractice();
    ShootAI& shooter = *ShootAI::shareAI;
    shooter.willBeShootByUser = false;
    // Out of the way, so that nothing stops the ball before it reaches the end of the path.
    GoalKeeper::share->GetObject().SetActive(false);
    // The last limit is larger than the whole distance to the goal, which leaves a path of a
    // single point, as the count after the loop confirms.
    for (const float controlLimit : {6.0f, 6.0f, 6.0f, 100.0f}) {
        shooter._ballControlLimit = controlLimit;
        Place(5, -24);
        shooter.shoot(Direction::Both, 0, 0);
        host.Until([] { return Ball().z > -3; }, 2);
        const Vec3 release = shooter._multiSelection->_gos.front()->Position();
        EXPECT_NEAR(Ball().x, release.x, 0.6f);
        EXPECT_NEAR(Ball().y, release.y, 0.6f);
    }
    EXPECT_EQ(shooter._multiSelection->count, 1);

    const Vec3 allBelow[] = {{1, 1, -5}, {0, 0, -9}};
    // A z nearer the goal than all the points gives the first point; one behind them all gives the
    // zero vector.
    EXPECT_EQ(ShootAI::findPointInPathAtZ(engine::Ease::Linear, allBelow, 10, -3), allBelow[0]);
    EXPECT_EQ(ShootAI::findPointInPathAtZ(engine::Ease::Linear, allBelow, 10, -30), Vec3());
}

TEST_F(ShotTest, TheIntroFliesToItsTargetAndThenCallsBack) {
    OpenPractice();
    const Ref<Object> target = Object::Create("Seat");
    target->SetPosition({8, 2, -10});
    bool hasLanded = false;
    CameraManager::share->introMovement([&] { hasLanded = true; }, target);
    host.Wait(3);
    // Halfway through, the camera is well above the target's height of 2, so it flies in an arc
    // and has not yet called back.
    EXPECT_NEAR(CameraManager::share->_cameraMain->Position().y, 6, 0.1f);
    EXPECT_FALSE(hasLanded);
    host.Wait(3.1);
    EXPECT_TRUE(hasLanded);
    EXPECT_LT(glm::distance(CameraManager::share->_cameraMain->Position(), target->Position()), 0.01f);
}

}  // namespace
}  // namespace SoccerStrike
