/*
 * Sends rays, picks, flat casts and overlaps into small scenes and checks which collider answers,
 * and where. Cast sees the solid world, Cast2D and Overlap2D the flat one, and Pick searches both.
 * The distances follow from the placed shapes, so moving or resizing one changes the numbers
 * expected below.
 */
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

using QueryTest = PhysicsFixture;

TEST_F(QueryTest, ARayMeetsEachShapeWhereItsScaledAndTurnedParentHasJustPutIt) {
    const std::vector<Vec3> wedge{{0, -1, -1}, {0, 1, -1}, {0, -1, 1}, {0, 1, 1}, {0.5f, 0, 0}};
    const std::function<void(Object&)> shapes[] = {
        [](Object& object) { object.Add<BoxCollider>(); },
        [](Object& object) { object.Add<SphereCollider>(); },
        [](Object& object) { object.Add<CapsuleCollider>(0.5f, 3); },
        [&](Object& object) { object.Add<HullCollider>(wedge); },
    };
    for (const auto& addShape : shapes) {
        const auto parent = Make("parent");
        const auto target = parent->AddChild("target", {1, 0, 0});
        addShape(*target);
        Frames(2);
        // No frame runs between this change and the cast, so the query has to pick up the new
        // transform itself. Turned and doubled, the target is centred at z = -2 and reaches 1
        // further, to -3.
        parent->SetLocalScale(2);
        parent->SetLocalEuler({0, 90, 0});

        const std::optional<RayHit> hit = Physics::Cast({{0, 0, -50}, kForward}, 100);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object, target);
        EXPECT_THAT(hit->point, IsNear(Vec3{0, 0, -3}, 0.02f));
        EXPECT_NEAR(hit->distance, 47, 0.02f);
        // The wedge sets this limit: its slanted faces have a normal of 1 / sqrt(1.25) = 0.894
        // along the ray.
        EXPECT_LT(hit->normal.z, -0.85f);
        EXPECT_FALSE(Physics::Cast({{0, 0, -50}, kForward}, 46));
        EXPECT_FALSE(Physics::Cast({{0, 0, -50}, -kForward}, 100));
        EXPECT_FALSE(Physics::Cast({{0, 0, -2.2f}, kForward}, 100)) << "starts inside";
        // Takes this target out of the way of the next shape's rays.
        parent->SetActive(false);
    }
}

TEST_F(QueryTest, RaysAndPickingTakeTheNearestOfWhatTheyAreAskedFor) {
    Make("wall", {0, 0, 9})->Add<BoxCollider>();
    Make("mist", {0, 0, 5})->Add<BoxCollider>()->isTrigger = true;
    Make("far card", {0, 0, 12})->Add<BoxCollider2D>(Vec2{4});
    const auto card = Make("card", {0, 0, 2});
    card->Add<CircleCollider2D>();
    card->SetLayer(4);
    const auto nameOf = [](const std::optional<RayHit>& hit) { return hit ? hit->object->Name() : ""; };

    EXPECT_EQ(nameOf(Physics::Cast({}, 100)), "mist");
    EXPECT_EQ(nameOf(Physics::Cast({}, 100, kAllLayers, Triggers::Ignore)), "wall");
    // Pick also finds flat colliders, so the card at depth 2 comes before the mist at 5, which was
    // the nearest for Cast.
    EXPECT_EQ(nameOf(Physics::Pick({})), "card");
    EXPECT_EQ(nameOf(Physics::Pick({}, ~LayerBit(4))), "mist");
    // At x = 1 the ray passes the shapes that reach 0.5 to the side and meets the far card, which
    // reaches 2.
    EXPECT_EQ(nameOf(Physics::Pick({{1, 0, 0}})), "far card");
    EXPECT_EQ(nameOf(Physics::Pick({{3, 0, 0}})), "");
}

TEST_F(QueryTest, FlatCastsAndOverlapsAllowForTheirRadius) {
    const auto bubble = Make("bubble", {0.6f, 3, 8})->Add<CircleCollider2D>();
    const auto roof = Make("roof", {0, 6, 0})->Add<BoxCollider2D>(Vec2{10, 2});

    // The direction has length 2, yet the distance is 5 and not 2.5: it counts in world units, up
    // to the roof's lower edge.
    const std::optional<RayHit> line = Physics::Cast2D({}, {0, 2}, INFINITY);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->collider, roof);
    EXPECT_NEAR(line->distance, 5, 1e-3f);
    EXPECT_THAT(line->normal, IsNear(-kUp, 1e-3f));

    const std::optional<RayHit> disc = Physics::Cast2D({}, {0, 1}, 10, 0.5f);
    ASSERT_TRUE(disc);
    EXPECT_EQ(disc->collider, bubble);
    // Two radii of 0.5 touch with centres 1 apart. At 0.6 to the side that leaves 0.8 in height,
    // so the disc stops at 3 - 0.8 = 2.2.
    EXPECT_NEAR(disc->distance, 2.2f, 0.02f);
    EXPECT_THAT(disc->normal, IsNear(Vec3{-0.6f, -0.8f, 0}, 0.02f));
    EXPECT_FALSE(Physics::Cast2D({}, {0, 1}, 2, 0.5f));

    EXPECT_THAT(Physics::Overlap2D({0.6f, 3.4f}), testing::ElementsAre(bubble));
    // The point lies in the bubble's bounding square but 0.57 from its centre, outside the radius
    // of 0.5.
    EXPECT_THAT(Physics::Overlap2D({1, 3.4f}), testing::IsEmpty());
    EXPECT_THAT(Physics::Overlap2D({0.6f, 4.2f}, 1), testing::ElementsAre(bubble, roof));
}

}  // namespace
}  // namespace engine
