/*
 * Drives rigid bodies through whole frames of the game loop and compares where they end up with
 * numbers worked out by hand. AnyBodyTest cases run twice, with parameter 2 for the flat
 * components and 3 for the solid ones, while BodyTest cases name their components themselves. A
 * test builds objects with the fixture's helpers, lets Frames advance the loop, then reads
 * positions, velocities or the trace that spies fill. The expected distances rest on a frame of
 * 1/60 second and a default physics step of 0.02, so 60 frames hold about 50 steps.
 */
#include "engine/core/scene.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

using BodyTest = PhysicsFixture;
using AnyBodyTest = BothWorldsFixture;
INSTANTIATE_TEST_SUITE_P(Dimensions, AnyBodyTest, testing::Values(2, 3));

TEST_P(AnyBodyTest, MotionGivenWhileInactiveIsKeptAndAForceActsForOneStep) {
    Physics::SetGravity({});
    const auto object = Make("body");
    object->SetActive(false);
    WithBody(object, [](auto& body) {
        body.mass = 2;
        body.SetVelocity(Vec3{1, 0, 0});
        body.AddImpulse(Vec3{4, 0, 0});
        // The impulse acts at once, 1 + 4 / 2 = 3, but the force waits for the first step after
        // activation. There it adds 100 / 2 * 0.02 = 1 to the upward speed and is spent, so a
        // second of motion ends near (3, 1, 0).
        body.AddForce(Vec3{0, 100, 0});
        EXPECT_FLOAT_EQ(body.Velocity().x, 3);
    });
    Frames(5);
    EXPECT_EQ(object->Position(), Vec3{0});
    object->SetActive(true);
    Frames(60);
    EXPECT_THAT(object->Position(), IsNear(Vec3{3, 1, 0}, 0.1f));
    WithBody(object, [](auto& body) { EXPECT_THROW(body.SetVelocity(Vec3{NAN}), std::invalid_argument); });
}

TEST_P(AnyBodyTest, InterpolationIsEvenAndNeverChangesTheMotion) {
    const auto exact = MakeDynamic("exact", {}, {6, 0, 0});
    WithBody(exact, [](auto& body) { body.interpolate = false; });
    const auto smooth = MakeDynamic("smooth", {}, {6, 0, 0});
    const auto clamped = MakeDynamic("clamped", {}, {6, 0, 0});
    const auto carrier = Make("carrier");
    carrier->SetLocalScale(3);
    const auto carried = MakeDynamic("carried", {});
    carried->SetParent(carrier);
    int steps = 0;
    Loop::Physics.Listen(physics, [&] {
        ++steps;
        // While physics runs, the interpolated body has to show its true position and not the
        // drawn one between two steps, hence the exact comparison.
        EXPECT_EQ(smooth->Position(), exact->Position());
        EXPECT_NEAR(clamped->Position().y, exact->Position().y, 1e-4f);
        EXPECT_NEAR(carried->Position().y, exact->Position().y, 1e-4f);
    });

    Frames(2);
    for (int frame = 0; frame < 60; ++frame) {
        const float before = smooth->Position().x;
        // Writes an interpolated position back in every frame. Only x is held at 1; the fall in y
        // must not pick up any of the interpolation.
        clamped->SetPosition(glm::min(clamped->Position(), Vec3{1}));
        carrier->Move({0.1f, 0, 0});
        Frames(1);
        // Speed 6 makes 0.1 per frame of 1/60 second. Without interpolation a frame would show 0
        // or 0.12, depending on whether a step fell into it.
        EXPECT_NEAR(smooth->Position().x - before, 0.1f, 1e-3f);
    }
    // 62 frames last 1.033 seconds, which hold 51 whole steps of 0.02.
    EXPECT_EQ(steps, 51);
    EXPECT_NEAR(carried->Position().x, 6, 1e-3f);
    EXPECT_LT(clamped->Position().x, 1.2f);
}

TEST_P(AnyBodyTest, ABodyThatIsPutSomewhereCrossesNothingOnTheWay) {
    Physics::SetGravity({});
    AddBox(Make("gate", {5, 0, 0}))->isTrigger = true;
    const auto ball = MakeDynamic("ball", {}, {1, 0, 0});
    AddRound(ball);
    WithBody(ball, [](auto& body) { body.continuous = true; });
    Spy(ball);
    Frames(10);
    // The gate spans x from 4.5 to 5.5, between the old and the new place. If the continuous sweep
    // covered the jump, the trace would hold a meeting with it.
    ball->SetPosition({10, 0, 0});
    for (int frame = 0; frame < 6; ++frame) {
        Frames(1);
        // Six frames at speed 1 cover 0.1, so the band of 9.999 to 10.121 also rejects a frame
        // drawn part of the way between the two places.
        EXPECT_NEAR(ball->Position().x, 10.06f, 0.061f);
    }
    EXPECT_THAT(trace, testing::IsEmpty());
}

TEST_P(AnyBodyTest, ARestingBodyFallsWhenItsSupportGoes) {
    // None of these touches the crate, which lies still by then. If its rest did not end with the
    // support, it would hang at y = 0.5.
    const std::function<void(Object&)> removals[] = {
        [](Object& shelf) { shelf.Destroy(); },
        [](Object& shelf) {
            shelf.Move({50, 0, 0});
        },
        [](Object& shelf) { shelf.Get<Collider>()->isTrigger = true; },
        [](Object& shelf) { shelf.SetLayer(3); },
    };
    Physics::SetLayersCollide(3, 0, false);
    for (const auto& remove : removals) {
        const auto shelf = Make("shelf", {0, -0.5f, 0});
        AddBox(shelf, {4, 1, 4});
        const auto crate = MakeDynamic("crate", {0, 0.6f, 0});
        AddBox(crate);
        Frames(150);
        EXPECT_THAT(crate->Position(), IsNear(Vec3{0, 0.5f, 0}, 0.025f));
        remove(*shelf);
        Frames(60);
        EXPECT_LT(crate->Position().y, -3);
        for (const auto& root : Scene::Roots()) root->Destroy();
        Frames(1);
    }
}

TEST_P(AnyBodyTest, AColliderWithoutABodyPushesARestingOneAlong) {
    MakeFloor();
    const auto crate = MakeDynamic("crate", {0, 0.5f, 0});
    AddBox(crate);
    const auto plough = Make("plough", {-2, 0.5f, 0});
    AddBox(plough, {1, 1, 4});
    // Lets the crate settle, so that the plough has to move a body at rest.
    Frames(120);
    for (int frame = 0; frame < 200; ++frame) {
        plough->Move({0.02f, 0, 0});
        Frames(1);
    }
    // 200 moves of 0.02 bring the plough from -2 to 2; half its width and half the crate's put the
    // crate's centre at 3.
    EXPECT_NEAR(crate->Position().x, 3, 0.15f);
}

TEST_P(AnyBodyTest, ChildCollidersBelongToTheBodyAndFollowItsScale) {
    MakeFloor();
    const auto cart = MakeDynamic("cart", {0, 2, 0});
    for (const float x : {-1.0f, 1.0f}) AddBox(cart->AddChild("wheel", {x, -1, 0}));
    Spy(cart);
    Frames(150);
    // The wheels sit 1 below the cart and reach 0.5 further down, so it rests at 1.5. At half
    // scale both lengths halve, which gives 0.75.
    EXPECT_NEAR(cart->Position().y, 1.5f, 0.03f);
    EXPECT_THAT(TakeTrace(), testing::ElementsAre("cart hits floor", "cart hits floor"));
    cart->SetLocalScale(0.5f);
    Frames(150);
    EXPECT_NEAR(cart->Position().y, 0.75f, 0.03f);
}

TEST_F(BodyTest, AngularImpulsesFollowInertiaAndFrozenAxesHold) {
    const auto ball = MakeBall("ball", {}, 0.5f);
    ball->angularDrag = 0;
    ball->frozenPosition = {false, true, false};
    ball->frozenRotation = {true, false, false};
    // A solid ball of mass 1 and radius 0.5 has an inertia of 0.4 * 0.25 = 0.1, so this gives 1
    // radian per second about y, or 57.3 degrees after a second. The x part is lost to the frozen
    // axis.
    ball->AddAngularImpulse({0.1f, 0.1f, 0});
    ball->SetVelocity({0, 5, 1});
    EXPECT_THAT(ball->AngularVelocity(), IsNear(Vec3{0, 1, 0}, 1e-4f));
    Frames(61);
    EXPECT_THAT(ball->GetObject().Position(), IsNear(Vec3{0, 0, 1}, 0.02f));
    EXPECT_THAT(ball->GetObject().WorldEuler(), IsNear(Vec3{0, 57.3f, 0}, 1));
}

TEST_F(BodyTest, BodiesOfBothWorldsShareAnObjectOrNest) {
    const auto plain = MakeBall("plain", {-5, 0, 0});
    const auto fruit = MakeBall("fruit", {0, 0, 2});
    fruit->AddAngularImpulse({0.3f, 0.2f, 0.1f});
    // From here the object has a body in each world. It must still fall just as far as the plain
    // ball, not twice under gravity.
    fruit->GetObject().Add<Body2D>();
    fruit->GetObject().Add<CircleCollider2D>();
    Spy(fruit->GetObject());
    // The blade is at depth 0 and the fruit at 2, yet they meet, because the flat world ignores z.
    // The net is solid and so has to share the fruit's depth.
    Make("blade", {0, -2, 0})->Add<BoxCollider2D>()->isTrigger = true;
    Make("net", {0, -4.5f, 2})->Add<BoxCollider>()->isTrigger = true;

    const auto bomb = Make("bomb", {5, 0, 3});
    bomb->Add<Body2D>()->SetAngularVelocity(90);
    const auto shell = bomb->AddChild("shell")->Add<Body>();
    shell->useGravity = false;
    // Solid bodies take radians per second, while the flat one above takes degrees.
    shell->SetAngularVelocity({3, 0, 0});

    Frames(60);
    const float height = plain->GetObject().Position().y;
    EXPECT_THAT(fruit->GetObject().Position(), IsNear(Vec3{0, height, 2}, 1e-3f));
    EXPECT_THAT(trace, testing::ElementsAre("fruit meets blade", "fruit leaves blade", "fruit meets net"));
    EXPECT_THAT(bomb->Position(), IsNear(Vec3{5, height, 3}, 1e-3f));
    EXPECT_NEAR(bomb->WorldEuler().z, 86, 2);
    EXPECT_THAT(shell->GetObject().LocalPosition(), IsNear(Vec3{0}, 1e-3f));
    // The w of a rotation is the cosine of half its angle, so less than 0.5 means a turn of more
    // than 120 degrees.
    EXPECT_LT(shell->GetObject().LocalRotation().w, 0.5f);
}

TEST_F(BodyTest, AKinematic2DBodyMovesByItsVelocityAlone) {
    MakeFloor();
    const auto body = Make("shot", {0, 1, 7})->Add<Body2D>();
    body->GetObject().Add<CircleCollider2D>();
    body->isKinematic = true;
    body->SetVelocity({0, -3});
    // Neither this impulse, nor gravity, nor the floor in its way counts for a kinematic body:
    // from y = 1, a second at -3 leads to -2.
    body->AddImpulse({5, 0});
    Frames(61);
    EXPECT_THAT(body->GetObject().Position(), IsNear(Vec3{0, -2, 7}, 0.02f));
}

TEST_F(BodyTest, ASceneLoadRestoresGravityAndLayers) {
    // If these settings outlived the load, the new ball would rise, or would fall through a floor
    // on its own layer.
    Physics::SetGravity({0, 1, 0});
    Physics::SetLayersCollide(0, 0, false);
    MakeBall("old", {});
    Scene::Register("game", "next", [] {
        MakeFloor();
        MakeBall("ball", {0, 2, 0});
    });
    Scene::Load("next");
    Frames(150);
    EXPECT_NEAR(Scene::Find("ball")->Position().y, 0.5f, 0.01f);
    EXPECT_TRUE(Scene::Find("ball")->Get<Body>()->IsResting());
}

/// A turned pin of height 0.38 that stands on its origin.
std::vector<Vec3> PinPoints() {
    // Radius and height of six rings. The lowest lies at y = 0 with a radius of 0.026, which gives
    // the hull a small flat foot.
    const Vec2 profile[] = {{0.026f, 0},     {0.05f, 0.06f},  {0.06f, 0.115f},
                            {0.023f, 0.25f}, {0.032f, 0.34f}, {0.01f, 0.38f}};
    std::vector<Vec3> points;
    for (const Vec2& ring : profile) {
        for (int degrees = 0; degrees < 360; degrees += 15)
            points.push_back(Euler({0, degrees, 0}) * Vec3{ring, 0});
    }
    return points;
}

TEST_F(BodyTest, PinsStandStillUntilTheBallComes) {
    // Lengths and the ball's speed are multiplied by the scale and the results divided by it, so
    // the same limits serve the three cases. Mass and gravity are not scaled.
    for (const auto& [scale, step] : {std::pair(1.0f, 0.02f), {1.0f, 0.008f}, {5.0f, 0.02f}}) {
        SCOPED_TRACE(fmt::format("scale {}, step {}", scale, step));
        Time::SetFixedStep(step);
        MakeFloor();
        std::vector<std::pair<Ref<Object>, Vec3>> pins;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column <= row; ++column) {
                const Vec3 spot = Vec3{0.305f * (column - row / 2.0f), 0, 0.264f * row} * scale;
                const auto pin = pins.emplace_back(Make("pin", spot), spot).first;
                pin->SetLocalScale(scale);
                pin->Add<HullCollider>(PinPoints())->bounce = 0.4f;
                const auto body = pin->Add<Body>();
                body->mass = 1.5f;
                // Rows 1 and 3 set the centre of mass by hand and the others leave it alone, so
                // pins of both kinds have to stand.
                if (row % 2 == 1) body->centerOfMass = Vec3{0, 0.15f, 0};
            }
        }
        float drift = 0;
        float lean = 0;
        for (int frame = 0; frame < 180; ++frame) {
            Frames(1);
            for (const auto& [pin, spot] : pins) {
                drift = std::max(drift, glm::distance(pin->Position(), spot) / scale);
                // For small angles the distance between two unit vectors is nearly the angle in
                // radians.
                lean = std::max(lean, glm::degrees(glm::distance(pin->Up(), kUp)));
            }
        }
        EXPECT_LT(drift, 0.002f);
        EXPECT_LT(lean, 0.5f);

        const auto ball = MakeBall("ball", Vec3{0.06f, 0.108f, -8} * scale, 0.108f * scale);
        ball->mass = 7;
        ball->continuous = true;
        ball->SetVelocity({0, 0, 8 * scale});
        // In 0.75 seconds the ball gets from z = -8 to about -2, short of the first pin, so it
        // must still be on its line.
        Frames(45);
        EXPECT_NEAR(ball->GetObject().Position().x / scale, 0.06f, 0.005f);
        Frames(200);
        // An up axis with y below 0.5 leans by more than 60 degrees. There are 1 + 2 + 3 + 4 = 10
        // pins.
        EXPECT_GE(std::ranges::count_if(pins, [](const auto& pin) { return pin.first->Up().y < 0.5f; }), 7);
        for (const auto& root : Scene::Roots()) root->Destroy();
        Frames(1);
    }
}

TEST_F(BodyTest, APileDroppedInOneSpotSettlesInsideItsTrayAndTakesASlammedItem) {
    for (const float effort : {1.0f, 0.5f}) {
        SCOPED_TRACE(fmt::format("solver effort {}", effort));
        Physics::SetSolverEffort(effort);
        for (const Vec3& side : {-kUp, kRight, -kRight, kForward, -kForward}) {
            // Leaves 30 - 29.8 = 0.2 along the side's own axis and 30 along the others. With
            // centres at 2.1 the inner faces lie at 2, and the top stays open.
            Make("wall", side * 2.1f)->Add<BoxCollider>(Vec3{30} - glm::abs(side) * 29.8f);
        }
        Refs<Body> bodies;
        for (int i = 0; i < 40; ++i) {
            // The items start 0.2 apart, but their hulls are up to 2 * 0.06 * 5 = 0.6 wide, so
            // they begin deep inside each other and have to be pushed apart.
            const auto item = Make("item", Vec3{i % 4, i / 16, i / 4 % 4} * 0.2f);
            item->SetLocalEuler(Vec3{37.0f * i});
            item->SetLocalScale({5, 2, 4});
            item->Add<HullCollider>(PinPoints());
            bodies.push_back(item->Add<Body>());
            bodies.back()->angularDrag = 2;
        }
        Frames(480);
        for (const Ref<Body>& body : bodies) EXPECT_THAT(body->Velocity(), IsNear(Vec3{0}, 0.2f));

        bodies[0]->GetObject().SetPosition({0, 3.5f, 0});
        bodies[0]->continuous = true;
        // At this speed a step of 0.02 covers 1.4, seven times the thickness of the tray's floor,
        // so the item depends on continuous detection.
        bodies[0]->SetVelocity({0, -70, 0});
        Frames(120);
        for (const Ref<Body>& body : bodies) {
            const Vec3 position = body->GetObject().Position();
            // Tolerance 0 means that clamping may change nothing: the item is within 2.05 on each
            // axis.
            EXPECT_THAT(glm::clamp(position, Vec3{-2.05f}, Vec3{2.05f}), IsNear(position, 0));
        }
        for (const auto& root : Scene::Roots()) root->Destroy();
        Frames(1);
    }
}

}  // namespace
}  // namespace engine
