/*
 * Builds solids and surfaces from two pieces: grids of vertices for the sides and triangulated
 * caps for flat ends. Round bodies trace a profile with render::TraceOutline and spin it in
 * Revolve, while Extrude and Sweep carry an outline along a depth or a path. The builders supply
 * outward normals and leave the winding to AddTriangle, so a wrong normal also turns its triangles
 * round. Everything lands in material slot 0.
 */
#include "engine/render/shapes.h"

#include <algorithm>

#include "engine/core/function_ref.h"
#include "engine/render/internal/outline.h"

namespace engine::shapes {
namespace {

using render::OutlinePoint;

constexpr float kCreaseDegrees = 40;
// Lets a round profile shade smoothly through its bends, where kCreaseDegrees would leave edges.
constexpr float kNoCrease = 179;
constexpr int kBevelSteps = 3;

/// Winds it to face the way its corners' normals do. One without area is left out.
void AddTriangle(Shape& shape, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const std::vector<MeshVertex>& vertices = shape.vertices;
    const Vec3 ab = vertices[b].position - vertices[a].position;
    const Vec3 ac = vertices[c].position - vertices[a].position;
    const Vec3 facing = glm::cross(ab, ac);
    // Compares the area with the squared sides, so that the test works alike for tiny and huge
    // shapes. It drops the triangles at a pole, where two corners coincide, and by the equality
    // also those whose corners are all in one place.
    if (glm::length(facing) <= 1e-6f * (glm::dot(ab, ab) + glm::dot(ac, ac))) return;
    if (glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    // The slot comes into being with the first triangle that has an area.
    shape.slots.resize(1);
    shape.slots[0].insert(shape.slots[0].end(), {a, b, c});
}

/// Adds a sheet of `rows` by `columns` vertices.
void AddGrid(Shape& shape, size_t rows, size_t columns,
             FunctionRef<MeshVertex(size_t row, size_t column)> vertexAt) {
    for (size_t row = 0; row < rows; ++row) {
        for (size_t column = 0; column < columns; ++column) {
            const auto here = static_cast<std::uint32_t>(shape.vertices.size());
            // The vertex of the same column in the row before. With 3 columns, vertex 4 has 1
            // below it, and the square becomes triangles 0, 3, 4 and 0, 4, 1. In row 0 the
            // subtraction wraps, but the value goes unused there.
            const auto below = static_cast<std::uint32_t>(here - columns);
            shape.vertices.push_back(vertexAt(row, column));
            if (row == 0 || column == 0) continue;
            AddTriangle(shape, below - 1, here - 1, here);
            AddTriangle(shape, below - 1, here, below);
        }
    }
}

void AddCap(Shape& shape, const std::vector<Vec2>& polygon, FunctionRef<MeshVertex(Vec2)> vertexAt) {
    for (const std::array<Vec2, 3>& triangle : render::Triangulate(polygon)) {
        // Cap triangles have their own vertices, so a cap's flat normal stays apart from the sides
        // it closes.
        const auto first = static_cast<std::uint32_t>(shape.vertices.size());
        for (const Vec2& corner : triangle) shape.vertices.push_back(vertexAt(corner));
        AddTriangle(shape, first, first + 1, first + 2);
    }
}

/// Turns a radius and a height about the y axis, from +z towards +x.
Vec3 Turned(Vec2 point, float degrees) {
    const float angle = glm::radians(degrees);
    return {point.x * std::sin(angle), point.y, point.x * std::cos(angle)};
}

Shape Revolve(const std::vector<OutlinePoint>& profile, float degrees, int segments) {
    Shape shape;
    segments = std::max(segments, 1);
    // One column more than segments: on a full turn the last lies on the first, but its u is 0
    // where the first has 1, so the texture closes without running backwards.
    AddGrid(shape, profile.size(), segments + 1, [&](size_t row, size_t column) -> MeshVertex {
        const OutlinePoint& point = profile[row];
        const float share = static_cast<float>(column) / static_cast<float>(segments);
        // A point on the axis repeats in each column, and slightly different normals there would
        // show as a pinwheel. If its normal is within about 21 degrees of the axis it is set
        // upright; the slanting tip of a steep cone keeps its own.
        const bool isSmoothPole = std::abs(point.position.x) < 1e-5f && std::abs(point.normal.y) > 0.93f;
        const Vec2 normal = isSmoothPole ? Vec2{0, glm::sign(point.normal.y)} : point.normal;
        return {Turned(point.position, degrees * share),
                Turned(normal, degrees * share),
                {1 - share, point.share}};
    });
    return shape;
}

/// Adds the points of an arc, with angles that count anticlockwise from +x.
void AddArc(std::vector<Vec2>& points, Vec2 center, float radius, float fromDegrees, float toDegrees,
            int steps) {
    // Both ends are included, so an arc has steps + 1 points. `steps` must be at least 1, or the
    // division fails.
    for (int step = 0; step <= steps; ++step) {
        const double angle = glm::radians<double>(fromDegrees + (toDegrees - fromDegrees) * step / steps);
        points.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
}

/// Where the lines of a rounded box's face lie along one of its sides, before the rim is bent.
std::vector<float> RimCuts(float halfSide, float radius, int steps) {
    std::vector<float> cuts(2 * (steps + 1));
    for (int step = 0; step <= steps; ++step) {
        // The tangent spaces the cuts so that they land at equal angles once the rim is bent. Half
        // a side of 1 with radius 0.2 and 2 steps gives 0.8, 0.883 and 1, mirrored on the negative
        // side.
        const float bend =
            steps > 0 ? std::tan(kPi / 4 * static_cast<float>(step) / static_cast<float>(steps)) : 0;
        cuts[steps + 1 + step] = halfSide - radius + radius * bend;
        cuts[steps - step] = -cuts[steps + 1 + step];
    }
    return cuts;
}

Rect BoundsOf(const std::vector<Vec2>& points) {
    // Needs at least one point; Extrude gets here only after its outline has given a rim.
    Rect bounds{points.front(), points.front()};
    for (const Vec2& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

}  // namespace

Shape Plane(Vec2 size, Vec2 tiles) {
    Shape shape;
    AddGrid(shape, 2, 2, [&](size_t row, size_t column) -> MeshVertex {
        const Vec2 corner(column, row);
        const Vec2 place = (corner - 0.5f) * size;
        // The corner runs from 0 to 1, so `tiles` is how often the texture repeats along either
        // side.
        return {{place.x, 0, place.y}, kUp, corner * tiles};
    });
    return shape;
}

Shape Quad(Vec2 size) {
    Shape shape;
    AddGrid(shape, 2, 2, [&](size_t row, size_t column) -> MeshVertex {
        const Vec2 corner(column, row);
        return {{(corner - 0.5f) * size, 0}, -kForward, corner};
    });
    return shape;
}

Shape Box(Vec3 size) {
    // With radius 0 each face is a grid of 2 by 2 with its own normal, which keeps the edges
    // sharp.
    return RoundedBox(size, 0, 0);
}

Shape RoundedBox(Vec3 size, float radius, int cornerSegments) {
    const Vec3 half = size / 2.0f;
    // Limited by the shortest half side, so that opposite roundings cannot overlap: a box of 1 by
    // 1 by 0.2 gets at most 0.1.
    radius = std::max(std::min({radius, half.x, half.y, half.z}), 0.0f);
    // Each face bends its rim half of the way round.
    const int steps = radius > 0 ? std::max((cornerSegments + 1) / 2, 1) : 0;

    Shape shape;
    for (const Vec3& outward : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // The top and bottom need another direction for up, as the cross product of parallel
        // vectors is zero.
        const Vec3 up = outward.y == 0 ? kUp : kForward;
        const Vec3 right = glm::cross(outward, up);
        // Taken as absolute values because `right` points along a negative axis for some faces.
        const Vec2 halfFace = glm::abs(Vec2{glm::dot(half, right), glm::dot(half, up)});
        const std::vector<float> across = RimCuts(halfFace.x, radius, steps);
        const std::vector<float> upward = RimCuts(halfFace.y, radius, steps);
        AddGrid(shape, upward.size(), across.size(), [&](size_t row, size_t column) -> MeshVertex {
            const Vec3 flat = outward * half + right * across[column] + up * upward[row];
            // The nearest point of the box shrunk by the radius. Pushing out from there by the
            // radius rounds edges and corners alike. Neighbouring faces both reach their common
            // edge at 45 degrees, with equal positions and normals, so no seam shows.
            const Vec3 core = glm::clamp(flat, radius - half, half - radius);
            // Without a radius, `flat` and `core` coincide and there would be no direction to
            // normalize.
            const Vec3 normal = radius > 0 ? glm::normalize(flat - core) : outward;
            return {core + normal * radius, normal,
                    Vec2{across[column], upward[row]} / glm::max(2.0f * halfFace, 1e-6f) + 0.5f};
        });
    }
    return shape;
}

Shape Sphere(float radius, int segments) {
    std::vector<Vec2> profile;
    // Half a circle from the bottom pole to the top one, about half as many steps as the segments
    // around, so that the patches stay roughly square.
    AddArc(profile, {}, radius, -90, 90, std::max(segments / 2, 2));
    return Lathe(profile, segments, kNoCrease);
}

Shape Cylinder(float radius, float height, int segments) {
    const float top = height / 2;
    // The profile starts and ends on the axis, so the revolution makes both lids along with the
    // wall.
    return Lathe({{0, -top}, {radius, -top}, {radius, top}, {0, top}}, segments);
}

Shape Cone(float radius, float height, int segments) {
    std::vector<Vec2> profile{{0, -height / 2}};
    // Triangles that meet in the tip shade in streaks, so rings keep them short.
    for (const float share : {0.0f, 0.6f, 0.88f, 1.0f})
        profile.push_back({radius * (1 - share), height * (share - 0.5f)});
    return Lathe(profile, segments);
}

Shape Capsule(float radius, float height, int segments) {
    // `height` includes the round ends: 2 with radius 0.5 leaves a shaft from -0.5 to 0.5. A
    // height below twice the radius gives a sphere. The wall itself is the stretch between the two
    // arcs.
    const float shaft = std::max(height / 2 - radius, 0.0f);
    const int steps = std::max(segments / 3, 2);
    std::vector<Vec2> profile;
    AddArc(profile, {0, -shaft}, radius, -90, 0, steps);
    AddArc(profile, {0, shaft}, radius, 0, 90, steps);
    return Lathe(profile, segments, kNoCrease);
}

Shape Torus(float radius, float tubeRadius, int segments) {
    std::vector<Vec2> profile;
    AddArc(profile, {radius, 0}, tubeRadius, -180, 180, std::max(segments / 2, 6));
    // Calls Revolve directly because the tube's profile is closed, while Lathe traces an open one.
    return Revolve(render::TraceOutline(profile, /*closed=*/true, kNoCrease), 360, segments);
}

Shape Lathe(const std::vector<Vec2>& profile, int segments, float creaseDegrees) {
    return Revolve(render::TraceOutline(profile, /*closed=*/false, creaseDegrees), 360, segments);
}

Shape Wedge(float innerRadius, float outerRadius, float height, float degrees, int segments) {
    const float top = height / 2;
    const std::vector<Vec2> section{
        {innerRadius, -top}, {outerRadius, -top}, {outerRadius, top}, {innerRadius, top}};
    Shape shape = Revolve(render::TraceOutline(section, /*closed=*/true, kCreaseDegrees), degrees, segments);
    // A full turn meets itself and has no ends to cap.
    if (std::abs(degrees) >= 360) return shape;

    // The ends face away from the body, and copysign keeps that true for a negative turn. At 90
    // degrees the start faces -x and the end -z; at -90 the start faces +x.
    const float quarterTurn = std::copysign(90.0f, degrees);
    AddCap(shape, section, [&](Vec2 point) {
        return MeshVertex{Turned(point, 0), Turned({1, 0}, -quarterTurn)};
    });
    AddCap(shape, section, [&](Vec2 point) {
        return MeshVertex{Turned(point, degrees), Turned({1, 0}, degrees + quarterTurn)};
    });
    return shape;
}

Shape Extrude(const std::vector<Vec2>& outline, float depth, float bevel) {
    std::vector<Vec2> anticlockwise = outline;
    // The normals of an anticlockwise outline point outwards, which the walls and the inward shift
    // along the mitre both rely on.
    if (render::SignedArea(outline) < 0) std::ranges::reverse(anticlockwise);
    const std::vector<OutlinePoint> rim =
        render::TraceOutline(anticlockwise, /*closed=*/true, kCreaseDegrees);
    if (rim.empty()) return {};
    const Rect bounds = BoundsOf(outline);
    const auto uvOf = [&bounds](Vec2 point) { return (point - bounds.min) / glm::max(bounds.Size(), 1e-6f); };

    // Two bevels share the depth, so either can take at most half of it. A negative one counts as
    // none.
    bevel = std::max(std::min(bevel, depth / 2), 0.0f);
    // The normals of the edge's section, outwards and along z, from the front face to the back.
    std::vector<Vec2> bends(2, Vec2{1, 0});
    if (bevel > 0) {
        bends.clear();
        // Both arcs contain angle 0. These two equal rows lie on opposite sides in z, and the
        // straight wall spans the gap between them.
        AddArc(bends, {}, 1, -90, 0, kBevelSteps);
        AddArc(bends, {}, 1, 0, 90, kBevelSteps);
    }

    Shape shape;
    AddGrid(shape, bends.size(), rim.size(), [&](size_t row, size_t column) -> MeshVertex {
        const Vec2 bend = bends[row];
        // Where the bend faces fully outwards the point stays on the outline; where it faces along
        // z it moves in by the whole bevel. With depth 1 and bevel 0.1, the first row is thus 0.1
        // inside at z -0.5, and the fourth on the outline at -0.4.
        const Vec2 place = rim[column].position - rim[column].mitre * bevel * (1 - bend.x);
        const float side = row < bends.size() / 2 ? -1 : 1;
        return {{place, side * (depth / 2 - bevel) + bend.y * bevel},
                {rim[column].normal * bend.x, bend.y},
                uvOf(place)};
    });

    std::vector<Vec2> face;
    // Shrinks the faces by the same shift as the outermost rows of the rim, so that they meet
    // without a gap.
    for (const OutlinePoint& point : rim) face.push_back(point.position - point.mitre * bevel);
    for (const float side : {-1.0f, 1.0f}) {
        AddCap(shape, face, [&](Vec2 point) {
            return MeshVertex{{point, side * depth / 2}, kForward * side, uvOf(point)};
        });
    }
    return shape;
}

Shape Sweep(const std::vector<Vec2>& section, const std::vector<SweepFrame>& frames, bool closedSection,
            float unitsPerTile) {
    // One frame has no length to sweep along.
    if (frames.size() < 2) return {};
    std::vector<float> distances{0};
    for (size_t i = 1; i < frames.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(frames[i - 1].position, frames[i].position));
    }
    const auto place = [](const SweepFrame& frame, Vec2 point) {
        return frame.position + frame.rotation * Vec3(point * frame.scale, 0);
    };
    const std::vector<OutlinePoint> rim = render::TraceOutline(section, closedSection, kCreaseDegrees);
    // Shows which way the traced normals point. For a clockwise or open section they are negated,
    // so the order of an open section's points decides which side is lit.
    const bool runsAnticlockwise = closedSection && render::SignedArea(section) > 0;

    Shape shape;
    AddGrid(shape, frames.size(), rim.size(), [&](size_t row, size_t column) -> MeshVertex {
        const size_t before = row > 0 ? row - 1 : 0;
        const size_t after = std::min(row + 1, frames.size() - 1);
        // The change of scale per unit of length, measured between both neighbours, or on one side
        // at the ends. The lower limit covers frames that share a place.
        const float growth = (frames[after].scale - frames[before].scale) /
                             std::max(distances[after] - distances[before], 1e-6f);
        const OutlinePoint& point = rim[column];
        const Vec2 outward = runsAnticlockwise ? point.normal : -point.normal;
        // A section that widens tilts its surface backwards. On a circle of radius 1 that grows by
        // 0.5 a unit, the normal gets -0.5 along the path before it is normalized.
        const Vec3 normal = Normalized(Vec3(outward, -growth * glm::dot(outward, point.position)));
        return {place(frames[row], point.position),
                frames[row].rotation * normal,
                {point.share, distances[row] / unitsPerTile}};
    });
    // An open section makes a ribbon, which encloses nothing that could be capped.
    if (!closedSection) return shape;

    const auto addEnd = [&](const SweepFrame& frame, Vec3 facing) {
        AddCap(shape, section, [&](Vec2 point) {
            return MeshVertex{place(frame, point), frame.rotation * facing};
        });
    };
    // The ends face along their frames' own axes, so the frames must have kForward pointing down
    // the path.
    addEnd(frames.front(), -kForward);
    addEnd(frames.back(), kForward);
    return shape;
}

// Runs a cubic Bézier curve through the given points. The stretches before and after a point use
// the same heading there, so they join without a kink.
std::vector<Vec2> Rounded(const std::vector<Vec2>& points, int steps, bool closed) {
    const int count = static_cast<int>(points.size());
    if (count < 3 || steps < 2) return points;
    const auto at = [&](int index) {
        // A closed line wraps round, so -1 is the last point. An open one repeats its end point in
        // place of the neighbour it lacks, which leaves the heading there to its single stretch.
        return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    // A handle is a third of its own stretch long, so that a short stretch between long ones does not loop.
    const auto heading = [&](int index) {
        return Normalized(Normalized(at(index) - at(index - 1)) + Normalized(at(index + 1) - at(index)));
    };

    std::vector<Vec2> line;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const float handleLength = glm::distance(at(i), at(i + 1)) / 3;
        const Vec2 leaving = at(i) + heading(i) * handleLength;
        const Vec2 arriving = at(i + 1) - heading(i + 1) * handleLength;
        // Stops short of t = 1, because the next stretch begins with that point. Four points at 5
        // steps give 20 when closed; open they give 15, and the last point is added after the
        // loop.
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const float rest = 1 - t;
            line.push_back(rest * rest * rest * at(i) + 3 * rest * t * (rest * leaving + t * arriving) +
                           t * t * t * at(i + 1));
        }
    }
    if (!closed) line.push_back(points.back());
    return line;
}

}  // namespace engine::shapes
