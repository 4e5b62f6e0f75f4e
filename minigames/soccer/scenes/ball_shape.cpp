/*
 * Builds the ball's mesh from an icosahedron. Its corners yield the pentagons and its faces the
 * hexagons, and each panel is sorted into a closed outline, then laid on the unit sphere as
 * concentric rings joined by triangles. Scaling to the wanted radius comes last.
 */
#include "minigames/soccer/scenes/ball_shape.h"

#include <algorithm>
#include <numbers>

namespace SoccerStrike {
namespace {

using engine::Color;
using engine::Shape;
using engine::Vec3;

constexpr Color kPentagonColor = Color::Hex(0x241A66);
constexpr Color kSeamColor = Color::Hex(0x7C7A99);

/// One of the concentric outlines that a panel is made of.
struct Ring {
    /// Of the way from the panel's middle to its edge.
    float share;
    float height;
    bool isSeam;
};
// The outermost ring lies at 0.98 of the radius, which sinks the seams slightly below the panels.
constexpr Ring kRings[] = {{0, 1, false}, {0.55f, 1, false}, {0.92f, 0.997f, false}, {1, 0.98f, true}};

// Two signs for each of two values, times three axis orders, give the 12 corners.
std::vector<Vec3> IcosahedronCorners() {
    std::vector<Vec3> corners;
    for (const float a : {-1.0f, 1.0f}) {
        for (const float b : {-std::numbers::phi_v<float>, std::numbers::phi_v<float>}) {
            corners.insert(corners.end(), {{0, a, b}, {a, b, 0}, {b, 0, a}});
        }
    }
    return corners;
}

/// Of the icosahedron, whose edges are 2 long.
bool AreNeighbours(Vec3 a, Vec3 b) {
    // The next larger distance between corners is about 3.24, so the tolerance only has to absorb
    // rounding.
    return std::abs(glm::distance(a, b) - 2) < 0.01f;
}

/// `corners` may come in any order.
void AddPanel(Shape& ball, std::vector<Vec3> corners, Color color) {
    Vec3 middle{0};
    for (const Vec3& corner : corners) middle += corner / static_cast<float>(corners.size());
    const Vec3 across = corners[0] - middle;
    const Vec3 along = glm::cross(middle, across);
    // Sorts by angle around the middle, starting at 0 for the first corner. The two axes differ in
    // length, which distorts the angles but not their order. A corner right opposite may land at
    // either end, which does no harm in a closed ring.
    std::ranges::sort(corners, {}, [&](Vec3 corner) {
        return std::atan2(glm::dot(corner, along), glm::dot(corner - middle, across));
    });

    const auto count = static_cast<std::uint32_t>(corners.size());
    for (const Ring& ring : kRings) {
        const auto first = static_cast<std::uint32_t>(ball.vertices.size());
        for (std::uint32_t i = 0; i < count; ++i) {
            const Vec3 normal = glm::normalize(glm::mix(middle, corners[i], ring.share));
            ball.vertices.push_back({normal * ring.height, normal, {}, ring.isSeam ? kSeamColor : color});
            // The first ring is collapsed into the middle and has no ring inside it to join to.
            if (ring.share == 0) continue;
            const std::uint32_t here = first + i;
            const std::uint32_t next = first + (i + 1) % count;
            // Two triangles fill the gap to the ring inside. For a pentagon whose vertices begin
            // at 0, the last step of the second ring has here 9 and next 5, giving 4, 9, 5 and 4,
            // 5, 0.
            ball.slots[0].insert(ball.slots[0].end(),
                                 {here - count, here, next, here - count, next, next - count});
        }
    }
}

}  // namespace

Shape BallShape(float radius) {
    // Cutting an icosahedron's edges in thirds leaves a pentagon at each corner and a hexagon on each face.
    const std::vector<Vec3> corners = IcosahedronCorners();
    const auto third = [](Vec3 from, Vec3 to) { return glm::mix(from, to, 1 / 3.0f); };
    Shape ball;
    ball.slots.resize(1);
    for (auto a = corners.begin(); a != corners.end(); ++a) {
        std::vector<Vec3> pentagon;
        for (auto b = corners.begin(); b != corners.end(); ++b) {
            if (!AreNeighbours(*a, *b)) continue;
            pentagon.push_back(third(*a, *b));
            // Requiring a before b before c adds each face once, while the pentagon still needs
            // every neighbour of a, earlier ones included.
            for (auto c = b + 1; a < b && c != corners.end(); ++c) {
                if (!AreNeighbours(*a, *c) || !AreNeighbours(*b, *c)) continue;
                AddPanel(ball,
                         {third(*a, *b), third(*b, *a), third(*b, *c), third(*c, *b), third(*c, *a),
                          third(*a, *c)},
                         engine::kWhite);
            }
        }
        AddPanel(ball, pentagon, kPentagonColor);
    }
    return Shape().Add(ball, {.scale = Vec3{radius}});
}

}  // namespace SoccerStrike
