/*
 * Checks what contact handlers hear, and in which order, in the flat and the solid world alike.
 * Spies write a line into the shared trace when an enter or exit arrives, and TakeTrace hands the
 * lines over so that the next check starts from an empty trace. Comparing the whole trace in order
 * makes an extra, missing or swapped line fail. Where names are not enough, a test hooks onEnter
 * to copy the contact or to change the scene from inside the handler.
 */
#include "engine/core/scene.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ContactTest = BothWorldsFixture;
INSTANTIATE_TEST_SUITE_P(Dimensions, ContactTest, testing::Values(2, 3));

TEST_P(ContactTest, BothSidesHearACollisionFromTheirOwnPointOfView) {
    Physics::SetGravity({});
    const auto floor = MakeFloor();
    const auto ball = MakeDynamic("ball", {2, 1, 0}, {0, -4, 0});
    AddRound(ball)->bounce = 0.5f;
    Contact ballSide;
    Contact floorSide;
    Spy(ball)->onEnter = [&](const Contact& contact) { ballSide = contact; };
    Spy(floor)->onEnter = [&](const Contact& contact) { floorSide = contact; };
    Frames(30);

    EXPECT_THAT(trace, ElementsAre("floor hits ball", "ball hits floor", "floor parts from ball",
                                   "ball parts from floor"));
    EXPECT_THAT(ballSide.point, IsNear(Vec3{2, 0, 0}, 0.1f));
    EXPECT_THAT(ballSide.normal, IsNear(kUp, 0.01f));
    // This is the other side's velocity as the hearer sees it, from before the bounce: 0 - (-4) =
    // 4. The normal points towards the hearer, so the two sides get opposite ones.
    EXPECT_THAT(ballSide.relativeVelocity, IsNear(Vec3{0, 4, 0}, 0.01f));
    EXPECT_THAT(floorSide.normal, IsNear(-kUp, 0.01f));
    EXPECT_EQ(floorSide.other, ballSide.own);
    WithBody(ball, [](auto& body) { EXPECT_NEAR(body.Velocity().y, 2, 0.1f); });
}

TEST_P(ContactTest, BodiesOfSeveralCollidersTellWhichOfThemMet) {
    Physics::SetGravity({});
    const auto left = MakeDynamic("left", {-2, 0, 0}, {3, 0, 0});
    AddRound(left->AddChild("tail", {-2, 0, 0}));
    AddRound(left->AddChild("flank", {-1, 0, 0}));
    const auto nose = left->AddChild("nose");
    AddRound(nose)->bounce = 1;
    const auto right = MakeDynamic("right", {}, {});
    AddBox(right->AddChild("back", {1, 0, 0}));
    AddBox(right->AddChild("front"));
    // Tail, flank and back are added before the parts that meet, so reporting a body's first
    // collider would fail. The left body hears its child's contact too, and the right one is told
    // of the nose, not of the body above it.
    for (const auto& object : {nose, left, right}) Spy(object);
    Frames(60);
    EXPECT_THAT(trace,
                ElementsAre("nose hits front", "left hits front", "right hits nose", "nose parts from front",
                            "left parts from front", "right parts from nose"));
    // Equal masses and a bounce of 1 hand the whole speed over.
    WithBody(right, [](auto& body) { EXPECT_NEAR(body.Velocity().x, 3, 0.1f); });
}

TEST_P(ContactTest, ATriggerNeedsOneBodyAndGivesNoExitForADisabledCollider) {
    const auto zone = Make("zone");
    AddBox(zone)->isTrigger = true;
    const auto spy = Spy(zone);
    const auto visitor = Make("visitor");
    const auto collider = AddRound(visitor);
    Frames(3);
    EXPECT_THAT(TakeTrace(), IsEmpty());

    // This adds a body to the visitor; one kinematic body in the pair is enough for a trigger.
    SetKinematic(visitor, true);
    Frames(6);
    EXPECT_THAT(TakeTrace(), ElementsAre("zone meets visitor"));
    // These six frames hold five steps: 9/60 second has seven steps of 0.02, of which two fell
    // into the first three frames. One step gives the enter and four give stays.
    EXPECT_EQ(spy->stays, 4);

    // The pair is forgotten without an exit, so the next step reports a fresh enter.
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    Frames(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("zone meets visitor"));

    // Their bounds still overlap here.
    visitor->SetPosition({0.9f, 0.9f, 0});
    Frames(2);
    // The zone's corner at (0.5, 0.5) is 0.57 from the visitor's centre, which is more than its
    // radius of 0.5.
    EXPECT_THAT(TakeTrace(), ElementsAre("zone leaves visitor"));

    collider->center = {-0.5f, -0.5f, 0};
    Frames(2);
    visitor->Destroy();
    Frames(3);
    EXPECT_THAT(TakeTrace(), ElementsAre("zone meets visitor"));
}

TEST_P(ContactTest, ContactsComeInEnablingOrderAndHandlersMayEndAnything) {
    const auto probe = Make("probe");
    SetKinematic(probe, true);
    AddBox(probe)->isTrigger = true;
    const auto c = Make("c");
    const auto b = Make("b");
    const auto a = Make("a");
    // The objects were made in the order c, b, a but get their colliders as a, b, c, and the trace
    // follows the colliders.
    for (const auto& object : {a, b, c}) {
        AddRound(object);
        Spy(object);
    }
    Spy(probe)->onEnter = [&](const Contact& contact) {
        // A contact being delivered is finished for both sides, so a still hears its half while
        // inactive. b is switched off before its turn and drops out, but c is reported although
        // the probe was destroyed.
        contact.otherObject->SetActive(false);
        b->SetActive(false);
        probe->Destroy();
        AddRound(Make("newcomer", {9, 0, 0}));
        Physics::Pick({});
        throw std::runtime_error("handler failed");
    };
    // The handler throws once for a and once for c, and neither throw may keep the remaining
    // contacts from being delivered.
    expectedExceptions = 2;
    Frames(5);
    EXPECT_THAT(trace, ElementsAre("probe meets a", "a meets probe", "probe meets c", "c meets probe"));
}

TEST_P(ContactTest, AFastSmallBallSkipsNeitherThinPostsNorThinTriggers) {
    Physics::SetGravity({});
    Time::SetFixedStep(0.008f);
    // The ball covers 0.24 in a step; these starts meet the post at every phase of one.
    for (float start = -3; start > -3.24f; start -= 0.02f) {
        SCOPED_TRACE(start);
        AddBox(Make("post", {2, 0, 0}), {0.02f, 2, 0.02f});
        // Added before the near trigger but expected after it: enters follow the ball's path, even
        // when one step takes it into both, as the two touches are just 0.12 apart.
        AddBox(Make("far", {0.06f, 0, 0}), {0.002f, 2, 2})->isTrigger = true;
        AddBox(Make("near", {-0.06f, 0, 0}), {0.002f, 2, 2})->isTrigger = true;
        const auto ball = MakeDynamic("ball", {start, 0, 0}, {30, 0, 0});
        AddRound(ball, 0.08f)->bounce = 0.5f;
        WithBody(ball, [](auto& body) { body.continuous = true; });
        Spy(ball);
        Frames(14);

        std::erase_if(trace, [](const std::string& line) { return line.starts_with("ball leaves"); });
        EXPECT_THAT(TakeTrace(), ElementsAre("ball meets near", "ball meets far", "ball hits post",
                                             "ball parts from post"));
        WithBody(ball, [](auto& body) { EXPECT_NEAR(body.Velocity().x, -15, 0.2f); });
        for (const auto& root : Scene::Roots()) root->Destroy();
        Frames(1);
    }
}

TEST_P(ContactTest, TwoFastBallsFlyingAtEachOtherMeetInsteadOfPassing) {
    Physics::SetGravity({});
    // Each covers 0.8 in a step: farther than the gap between them, but neither reaches where the
    // other was when the step began.
    const auto left = MakeDynamic("left", {-0.6f, 0, 0}, {40, 0, 0});
    const auto right = MakeDynamic("right", {0.6f, 0, 0}, {-40, 0, 0});
    for (const auto& ball : {left, right}) {
        AddRound(ball, 0.1f);
        WithBody(ball, [](auto& body) { body.continuous = true; });
    }
    Spy(left);
    // Two frames hold one step. The surfaces are 1.2 - 0.2 = 1 apart and close in by 1.6, so the
    // sweep has to count both motions.
    Frames(2);
    EXPECT_THAT(TakeTrace(), testing::Contains("left hits right"));
    EXPECT_LT(left->Position().x, right->Position().x);
}

TEST_P(ContactTest, AContinuousKinematicBladeCutsWhatLiesBetweenTwoOfItsPlaces) {
    AddRound(Make("fruit"));
    const auto blade = Make("blade", {-4, 0, 0});
    const auto edge = AddBox(blade, Vec3{0.1f});
    edge->isTrigger = true;
    WithBody(blade, [](auto& body) { body.isKinematic = body.continuous = true; });
    Spy(blade);
    Frames(2);
    // Placing a continuous kinematic body sweeps the way between, whereas a dynamic one that is
    // placed just jumps.
    blade->SetPosition({4, 0, 0});
    Frames(4);
    EXPECT_THAT(TakeTrace(), ElementsAre("blade meets fruit", "blade leaves fruit"));

    // A collider that is enabled again starts at its new place, with no earlier one to sweep from.
    edge->SetEnabled(false);
    blade->SetPosition({-4, 0, 0});
    edge->SetEnabled(true);
    Frames(4);
    EXPECT_THAT(TakeTrace(), IsEmpty());
}

TEST_P(ContactTest, AKnifeSticksInASpinningScaledLogAndIsThrownOffAgain) {
    Physics::SetGravity({});
    const auto log = Make("log", {0, 4, 0});
    log->SetLocalScale(0.5f);
    // The radius in the world is 2 * 0.5 = 1. Half the knife's length added to it gives the 1.5
    // checked below.
    AddRound(log, 2);
    const auto throwKnife = [&](std::string name) {
        const auto knife = MakeDynamic(std::move(name), {}, {0, 30, 0});
        AddBox(knife, {0.2f, 1, 0.2f});
        WithBody(knife, [](auto& body) { body.continuous = true; });
        return knife;
    };
    const auto spin = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            log->Rotate({0, 0, 3});
            Frames(1);
        }
    };
    const auto first = throwKnife("first");
    Vec3 stuckAt;
    Spy(first)->onEnter = [&](const Contact& contact) {
        // The second knife's hit arrives here as well and must not make the first stick anew.
        if (contact.otherObject != log) return;
        SetKinematic(first, true);
        WithBody(first, [](auto& body) {
            // A kinematic body keeps moving by its velocity, so without this the knife would
            // travel on through the log.
            body.SetVelocity({});
            body.SetAngularVelocity({});
        });
        first->SetParent(log);
        stuckAt = first->LocalPosition();
    };
    spin(30);
    EXPECT_EQ(first->LocalPosition(), stuckAt);
    EXPECT_NEAR(glm::distance(first->Position(), log->Position()), 1.5f, 0.06f);
    EXPECT_GT(first->Position().x, 1);

    // One whole turn after the first stuck, it is in the way of the second.
    spin(91);
    TakeTrace();
    const auto second = throwKnife("second");
    spin(6);
    EXPECT_THAT(TakeTrace(), testing::Contains("first hits second"));
    second->Destroy();

    const Vec3 released = first->Position();
    // The knife still touches the log, whose collider would otherwise disturb the flight that the
    // impulse alone should decide.
    log->Get<Collider>()->SetEnabled(false);
    SetKinematic(first, false);
    WithBody(first, [](auto& body) { body.AddImpulse(Vec3{-3, 0, 0}); });
    Frames(61);
    EXPECT_THAT(first->Position(), IsNear(released + Vec3{-3, 0, 0}, 0.1f));
}

}  // namespace
}  // namespace engine
