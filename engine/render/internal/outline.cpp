/*
 * Prepares 2D outlines for building geometry. TraceOutline gives points with normals, mitres and
 * their share of the length, while Triangulate fills a polygon by cutting off one corner at a
 * time. Both first drop repeated points, whose zero-length edges have no direction.
 */
#include "engine/render/internal/outline.h"

#include <algorithm>

namespace engine::render {
namespace {

constexpr float kSamePointDistance = 1e-6f;
constexpr float kLongestMitre = 2.5f;

bool IsSamePoint(Vec2 a, Vec2 b) {
    return glm::distance(a, b) < kSamePointDistance;
}

void DropRepeats(std::vector<Vec2>& points, bool closed) {
    points.erase(std::unique(points.begin(), points.end(), IsSamePoint), points.end());
    if (closed && points.size() > 1 && IsSamePoint(points.front(), points.back())) points.pop_back();
}

/// Positive when the way from `a` over `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // This is twice the triangle's signed area: (0, 0), (1, 0), (1, 1) gives 1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

std::array<Vec2, 3> CornerAt(const std::vector<Vec2>& polygon, size_t index) {
    const size_t count = polygon.size();
    // Adding count first keeps the unsigned index from wrapping below zero: 0 of 5 leads to 4.
    return {polygon[(index + count - 1) % count], polygon[index], polygon[(index + 1) % count]};
}

// A corner can go if it turns left and no other point lies in or on its triangle. This relies on
// the polygon running counterclockwise.
bool CanCutOff(const std::vector<Vec2>& polygon, size_t index) {
    const std::array<Vec2, 3> corner = CornerAt(polygon, index);
    const auto isCovered = [&corner](Vec2 point) {
        return std::ranges::find(corner, point) == corner.end() && Turn(corner[0], corner[1], point) >= 0 &&
               Turn(corner[1], corner[2], point) >= 0 && Turn(corner[2], corner[0], point) >= 0;
    };
    return Turn(corner[0], corner[1], corner[2]) > 0 && std::ranges::none_of(polygon, isCovered);
}

}  // namespace

std::vector<OutlinePoint> TraceOutline(std::vector<Vec2> points, bool closed, float creaseDegrees) {
    DropRepeats(points, closed);
    if (points.size() < 2) return {};
    if (closed) points.push_back(points.front());

    const size_t last = points.size() - 1;
    const auto edgeNormal = [&points](size_t edge) {
        const Vec2 along = glm::normalize(points[edge + 1] - points[edge]);
        // Points to the right of the way, which is outward for a counterclockwise outline.
        return Vec2{along.y, -along.x};
    };
    std::vector<OutlinePoint> outline;
    float length = 0;
    for (size_t i = 0; i <= last; ++i) {
        if (i > 0) length += glm::distance(points[i - 1], points[i]);
        // At the seam of a closed outline the edges wrap round. An open end has one edge, which
        // serves as both.
        const Vec2 before = edgeNormal(i > 0 ? i - 1 : (closed ? last - 1 : 0));
        const Vec2 after = edgeNormal(i < last ? i : (closed ? 0 : last - 1));
        const Vec2 middle = Normalized(before + after);
        // The mitre lengthens as the corner sharpens, about 1.41 at a right angle, and is capped
        // at kLongestMitre.
        const Vec2 mitre = middle / std::max(glm::dot(middle, after), 1 / kLongestMitre);
        if (glm::dot(before, after) >= std::cos(glm::radians(creaseDegrees))) {
            outline.push_back({points[i], middle, mitre, length});
            continue;
        }
        // A crease gets two points in one place, one for each edge's normal. The first and last
        // points get just one, so a closed square gives 8 points, not 10.
        if (i > 0) outline.push_back({points[i], before, mitre, length});
        if (i < last) outline.push_back({points[i], after, mitre, length});
    }
    for (OutlinePoint& point : outline) point.share /= length;
    return outline;
}

float SignedArea(const std::vector<Vec2>& polygon) {
    float twiceArea = 0;
    for (size_t i = 2; i < polygon.size(); ++i) twiceArea += Turn(polygon[0], polygon[i - 1], polygon[i]);
    return twiceArea / 2;
}

std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> polygon) {
    DropRepeats(polygon, /*closed=*/true);
    // CanCutOff accepts left turns only, so a clockwise polygon is reversed.
    if (SignedArea(polygon) < 0) std::ranges::reverse(polygon);

    std::vector<std::array<Vec2, 3>> triangles;
    size_t index = 0;
    size_t refusals = 0;
    while (polygon.size() >= 3) {
        index %= polygon.size();
        // A polygon that crosses itself runs out of proper corners, and is then filled as well as can be.
        if (CanCutOff(polygon, index) || ++refusals > polygon.size()) {
            triangles.push_back(CornerAt(polygon, index));
            polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(index));
            refusals = 0;
        }
        // Stepping on after a cut skips a neighbour, which spreads the cuts around instead of
        // fanning them from one point.
        ++index;
    }
    return triangles;
}

}  // namespace engine::render
