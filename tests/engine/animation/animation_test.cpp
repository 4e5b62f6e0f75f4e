/*
 * Steps tweens and animators on the loop fixture's clock and checks where the objects end up.
 * Callbacks and cues write into the fixture's trace, which shows whether each was raised and how
 * often. The expected positions rest on 60 frames to the second. Limbs and splines are calculated
 * at once by direct calls and need no frames.
 */
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/reach.h"
#include "engine/animation/spline.h"
#include "engine/animation/tween.h"
#include "tests/engine/core/loop_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

class AnimationTest : public LoopFixture {
protected:
    float X() const { return object->LocalPosition().x; }

    AnimationSystem system;
    Ref<Object> object = Object::Create("object");
};

TEST_F(AnimationTest, ATweenStartsFromWhereItsDelayEndsAndLandsExactly) {
    tween::LocalPosition(object, {0.3f, 0, 0}, 1).Delay(0.5f).Then([this] { trace.push_back("done"); });
    Frames(10);
    // Falls within the delay of 30 frames, and the tween reads its start only when that ends. Half
    // a second later it is midway between 0.1 and 0.3, at 0.2; a start of 0 would give 0.15.
    object->SetLocalPosition({0.1f, 0, 0});
    Frames(50);
    EXPECT_NEAR(X(), 0.2f, 1e-3f);
    Frames(30);
    EXPECT_EQ(X(), 0.3f);
    Frames(5);
    EXPECT_THAT(trace, ElementsAre("done"));
}

TEST_F(AnimationTest, APingPongComesBackAndAStoppedOrOrphanedTweenReportsNothing) {
    tween::LocalPosition(object, {4, 0, 0}, 0.5f).PingPong(1).Unscaled();
    // Runs on scaled time, so a scale of 0 holds it still until it is stopped.
    tween::Scale(object, 2, 0.5f).Then([this] { trace.push_back("frozen, then stopped"); });
    const Ref<Object> doomed = Object::Create("doomed");
    tween::Scale(doomed, 2, 0.5f).Unscaled().Then([this] { trace.push_back("orphaned"); });
    doomed->Destroy();
    Time::SetScale(0);
    Frames(30);
    EXPECT_NEAR(X(), 4, 1e-3f);
    Frames(30);
    EXPECT_EQ(X(), 0);

    tween::StopAll(*object);
    Time::SetScale(1);
    // Longer than the 30 frames the stopped tween would have needed to finish and report.
    Frames(40);
    EXPECT_TRUE(trace.empty());
}

TEST_F(AnimationTest, AnAnimatorRaisesEachCueOnceAndPutsBackWhatTheNextStateLeavesAlone) {
    const Ref<Animator> animator = object->Add<Animator>();
    animator->AddState("Idle", Clip(1).Looping().AddCue(0.5f, "breath"))
        .AddState("Jump",
                  Clip().Move("", {{0, {}}, {0.5f, {2, 0, 0}}}).AddCue(0, "off").AddCue(0.5f, "landed"),
                  "Idle");
    animator->Cued.Listen([this](const std::string& cue) { trace.push_back(cue); });

    animator->Trigger("Jump");
    Frames(15);
    EXPECT_NEAR(X(), 1, 1e-3f);
    // Fifteen frames finish the jump and 100 remain for Idle. That is about 1.67 seconds of a
    // one-second loop, so its cue at 0.5 is raised twice. Idle does not move the object, so its
    // place returns to 0.
    Frames(15 + 100);
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(trace, ElementsAre("off", "landed", "breath", "breath"));
}

TEST_F(AnimationTest, ParametersChooseAndBlendStates) {
    const auto at = [](float x) { return Clip(1).Move("", {{0, {x, 0, 0}}}); };
    const auto bySide = [](const Animator& a) {
        return std::vector{1 - a.Parameter("side"), a.Parameter("side")};
    };
    const Ref<Animator> animator = object->Add<Animator>();
    animator->AddState("Stand", at(0))
        .AddState({.name = "Dive", .clips = {at(4), at(8)}, .weights = bySide, .fadeSeconds = 0.5f})
        .AddTransition("", "Dive", [](const Animator& a) { return a.Parameter("side") > 0; });
    // The weights become 0.75 and 0.25, so Dive settles at 4 * 0.75 + 8 * 0.25 = 5. After 15
    // frames the half-second fade is halfway there from 0, at 2.5.
    animator->SetParameter("side", 0.25f);
    Frames(15);
    EXPECT_NEAR(X(), 2.5f, 1e-3f);
    Frames(30);
    EXPECT_NEAR(X(), 5, 1e-3f);
}

TEST_F(AnimationTest, ALimbReachesWhatItCanAndStretchesTowardsTheRest) {
    const Ref<Object> elbow = object->AddChild("elbow", {0, -1, 0});
    const Ref<Object> hand = elbow->AddChild("hand", {0, -1, 0});
    // Both bones are 1 long. The target is about 1.41 away and can be reached with a bent elbow,
    // while one 9 away leaves the arm straight and the hand at 2.
    Reach(*hand, {1, 1, 0}, kForward);
    EXPECT_LT(glm::distance(hand->Position(), Vec3(1, 1, 0)), 1e-3f);
    EXPECT_GT(elbow->Position().z, 0);
    Reach(*hand, {9, 0, 0}, kForward);
    EXPECT_LT(glm::distance(hand->Position(), Vec3(2, 0, 0)), 1e-3f);
}

TEST(Splines, AreTravelledAtEvenSpeedAndAClosedOneComesRound) {
    // The points are unevenly spaced, so a curve followed by its raw parameter would speed up and
    // slow down.
    const Spline loop({{0, 0, 0}, {2, 0, 0}, {9, 5, 0}, {0, 4, 0}}, Spline::Ends::Closed);
    for (float distance = 0; distance < loop.Length(); distance += 0.5f) {
        EXPECT_NEAR(glm::distance(loop.PointAt(distance), loop.PointAt(distance + 0.1f)), 0.1f, 0.01f);
    }
    EXPECT_LT(glm::distance(loop.PointAt(loop.Length() + 1), loop.PointAt(1)), 1e-3f);
    // An open spline stops at its last point instead of wrapping round.
    EXPECT_EQ(Spline({{0, 0, 0}, {3, 0, 0}}).PointAt(99), Vec3(3, 0, 0));
}

}  // namespace
}  // namespace engine
