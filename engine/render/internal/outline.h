#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

/// Lines in a plane, which the shape builders turn, extrude and sweep.
namespace engine::render {

struct OutlinePoint {
    Vec2 position;
    /// To the right of the way.
    Vec2 normal;
    /// The step that moves both neighbouring edges outwards by 1.
    Vec2 mitre;
    /// How far along the line it lies, 0..1.
    float share = 0;
};

/// A corner sharper than `creaseDegrees` comes twice, once with each edge's normal. A closed line ends
/// where it began. Empty unless there are two different points.
std::vector<OutlinePoint> TraceOutline(std::vector<Vec2> points, bool closed, float creaseDegrees);

/// Positive for a polygon that runs anticlockwise.
float SignedArea(const std::vector<Vec2>& polygon);

/// Triangles that fill a polygon of either direction, which may be concave.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> polygon);

}  // namespace engine::render
