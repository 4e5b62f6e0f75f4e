/*
 * Checks generated shapes as plain geometry, with neither engine nor drawing. Solids are judged by
 * one number, the volume that their triangles enclose, because a hole or a triangle turned inwards
 * changes it. Other tests look at normals, bounds, texture coordinates and rounded lines. The two
 * outlines below are wound in opposite directions, so that sweeps and extrusions meet both.
 */
#include "engine/render/shapes.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace shapes;

// Runs anticlockwise round an area of 4, with its inner corner at (1, 1).
const std::vector<Vec2> kLetterL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
const std::vector<Vec2> kClockwiseSquare{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

/// Checks each triangle against its normals. Returns the volume inside, which is only right if the
/// surface is closed and wound outwards; it is measured from afar, so that any hole spoils it.
float CheckedVolume(const Shape& shape) {
    const Vec3 afar{7, -9, 11};
    float volume = 0;
    const std::vector<std::uint32_t>& indices = shape.slots.at(0);
    for (size_t i = 0; i < indices.size(); i += 3) {
        const auto corner = [&](size_t step) { return shape.vertices.at(indices.at(i + step)); };
        const Vec3 facing =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        for (const size_t step : {0, 1, 2}) {
            EXPECT_NEAR(glm::length(corner(step).normal), 1, 1e-3f);
            // A cosine of 0.8 lets a smooth normal lean up to about 37 degrees from its flat
            // triangle, but not point backwards.
            EXPECT_GT(glm::dot(corner(step).normal, glm::normalize(facing)), 0.8f);
        }
        // Adds the signed volume of the pyramid from the far point to this triangle. Those of
        // triangles facing the point are negative and cancel what lies outside the solid.
        volume += glm::dot(corner(0).position - afar, facing) / 6;
    }
    return volume;
}

TEST(Shapes, SolidsAreClosedAndFaceOutwards) {
    // The volumes are worked out by hand. The rounded box is an inner cube of 1, six slabs making
    // 3, twelve quarter cylinders making 3 * pi / 4 and eight corners making a ball of pi / 6. A
    // radius of 5 can only round a cube of 2 into a ball of radius 1.
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } cases[] = {
        {"box", Box({1, 2, 3}), 6},
        {"rounded box", RoundedBox(Vec3{2}, 0.5f, 8), 1 + 3 + 3 * kPi / 4 + kPi / 6},
        {"fully rounded box", RoundedBox(Vec3{2}, 5, 16), 4 * kPi / 3},
        {"sphere", Sphere(1, 48), 4 * kPi / 3},
        {"cylinder", Cylinder(1, 2, 48), 2 * kPi},
        {"cone", Cone(1, 3, 48), kPi},
        {"capsule", Capsule(1, 4, 48), 2 * kPi + 4 * kPi / 3},
        {"torus", Torus(2, 0.5f, 64), kPi * kPi},
        {"wedge", Wedge(1, 2, 1, 90, 12), 3 * kPi / 4},
        {"concave extrusion", Extrude(kLetterL, 2), 8},
        {"clockwise extrusion", Extrude({kLetterL.rbegin(), kLetterL.rend()}, 2), 8},
        {"bevelled extrusion", Extrude(kLetterL, 2, 0.1f), 7.95f},
        {"tapering sweep", Sweep(kClockwiseSquare, {{{0, 0, 0}}, {{0, 0, 3}, {}, 0.5f}}, true), 7},
        {"mirrored part",
         Shape().Add(Box(Vec3{1}), {.position = {5, 0, 0}, .euler = {10, 20, 30}, .scale = {-2, 1, 3}}), 6},
        {"smoothed", Cylinder(1, 2, 48).Smooth(), 2 * kPi},
    };
    for (const auto& [name, shape, volume] : cases) {
        SCOPED_TRACE(name);
        // Flat facets enclose a little less than the true curve, about 0.3 percent less for a
        // cylinder of 48 sides.
        EXPECT_NEAR(CheckedVolume(shape), volume, volume * 0.015f);
    }
}

TEST(Shapes, SheetsFaceTheWayTheySay) {
    const Shape road = Sweep({{-1, 0}, {1, 0}}, {{{0, 0, 0}}, {{0, 0, 6}}}, false, 2);
    for (const auto& [shape, normal] :
         {std::pair{Plane({1, 1}), kUp}, {Quad({1, 1}), -kForward}, {road, kUp}}) {
        // Called for its checks of normals against winding; an open sheet has no volume, so the
        // result is dropped.
        CheckedVolume(shape);
        EXPECT_EQ(shape.vertices.at(0).normal, normal);
    }
    // The road is 6 long and its texture repeats every 2, so it ends at 3.
    EXPECT_EQ(road.vertices.back().uv, Vec2(1, 3));
}

TEST(Shapes, AWedgeRunsFromForwardToRight) {
    const Mesh wedge = Wedge(1, 2, 1, 90);
    EXPECT_LT(glm::distance(wedge.BoundsMin(), {0, -0.5f, 0}), 1e-4f);
    EXPECT_LT(glm::distance(wedge.BoundsMax(), {2, 0.5f, 2}), 1e-4f);
}

TEST(Shapes, SmoothingJoinsOnlyEdgesWithinTheCrease) {
    const auto firstCornerNormal = [](float crease) {
        return glm::abs(Box(Vec3{1}).Smooth(crease).vertices.at(0).normal);
    };
    // The sides of a box meet at 90 degrees. A crease of 40 keeps them apart, while 100 averages
    // the three normals at the corner.
    EXPECT_EQ(firstCornerNormal(40), kRight);
    EXPECT_LT(glm::distance(firstCornerNormal(100), glm::normalize(Vec3{1})), 1e-4f);
}

TEST(Shapes, ARoundedLinePassesThroughItsPointsAndBulgesBetween) {
    const std::vector<Vec2> line = Rounded(kClockwiseSquare, 4, true);
    ASSERT_EQ(line.size(), 16u);
    EXPECT_EQ(line[4], kClockwiseSquare[1]);
    // The corners are the root of 2 from the centre. A straight side would come as near as 1
    // halfway, so the line must bulge almost to a circle.
    EXPECT_NEAR(glm::length(line[2]), std::sqrt(2.0f), 0.1f);
    EXPECT_EQ(Rounded(kLetterL).back(), kLetterL.back());
}

TEST(Shapes, AMeshRefusesIndicesBeyondItsVertices) {
    Shape broken = Quad({1, 1});
    broken.slots[0][0] = 4;
    EXPECT_THROW(Mesh{broken}, std::invalid_argument);
}

}  // namespace
}  // namespace engine
