#pragma once

#include <vector>

#include "engine/render/mesh.h"

/// Builders of shapes with normals and texture coordinates, centred on the origin unless they say otherwise.
namespace engine::shapes {

/// In the xz plane, facing up; the texture repeats `tiles` times.
Shape Plane(Vec2 size, Vec2 tiles = {1, 1});
/// In the xy plane, facing -z.
Shape Quad(Vec2 size);
Shape Box(Vec3 size);
Shape RoundedBox(Vec3 size, float radius, int cornerSegments = 3);
Shape Sphere(float radius, int segments = 20);
// These four stand around the y axis.
Shape Cylinder(float radius, float height, int segments = 20);
Shape Cone(float radius, float height, int segments = 20);
Shape Capsule(float radius, float height, int segments = 12);
Shape Torus(float radius, float tubeRadius, int segments = 24);

/// Turns `profile` (radius and height, from bottom to top) around the y axis.
Shape Lathe(const std::vector<Vec2>& profile, int segments = 24, float creaseDegrees = 40);
/// Gives an outline in the xy plane, which may be concave, a depth along z with rounded-off edges.
Shape Extrude(const std::vector<Vec2>& outline, float depth, float bevel = 0);
/// A slice of a ring around the y axis, from +z towards +x.
Shape Wedge(float innerRadius, float outerRadius, float height, float degrees, int segments = 6);

/// One place along a sweep: the section lies in the xy plane of `rotation`, which looks along the way.
struct SweepFrame {
    Vec3 position;
    Quat rotation;
    float scale = 1;
};
/// Draws `section` (left to right over its top, or clockwise when closed) through the frames.
/// Texture u runs across it, and v along it by one for each `unitsPerTile`.
Shape Sweep(const std::vector<Vec2>& section, const std::vector<SweepFrame>& frames,
            bool closedSection = false, float unitsPerTile = 1);

/// A smooth line through `points`, with `steps` points for each one given; for profiles and outlines.
std::vector<Vec2> Rounded(const std::vector<Vec2>& points, int steps = 4, bool closed = false);

}  // namespace engine::shapes
