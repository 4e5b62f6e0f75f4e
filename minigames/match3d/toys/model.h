#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/shapes.h"
#include "minigames/match3d/toys/toys.h"

namespace Match3D {

/// A colour as 0xRRGGBB.
using Paint = std::uint32_t;

inline constexpr Paint kSnow = 0xFFFFFF;
inline constexpr Paint kInk = 0x221C30;
inline constexpr Paint kRed = 0xF5303C;
inline constexpr Paint kOrange = 0xFF8418;
inline constexpr Paint kYellow = 0xFFD92E;
inline constexpr Paint kLeaf = 0x2FB84A;

/// A toy being put together from painted parts, upright and with its best side towards -z, in any size.
/// A whole heap is drawn at once, so a toy should stay at about 500 triangles.
class Model {
public:
    using Vec2 = engine::Vec2;
    using Vec3 = engine::Vec3;

    Model& Add(const engine::Shape& part, Paint paint, const engine::Placement& placement = {});
    /// An ellipsoid.
    Model& Ball(Paint paint, Vec3 position, Vec3 radii, int segments = 12);
    /// A small, coarse ball, for eyes, seeds and buttons.
    Model& Dot(Paint paint, Vec3 position, float radius) { return Ball(paint, position, Vec3{radius}, 6); }
    Model& Box(Paint paint, Vec3 position, Vec3 size, Vec3 euler = {});
    Model& SoftBox(Paint paint, Vec3 position, Vec3 size, float radius);
    /// A profile of radii and heights, turned about the y axis.
    Model& Turned(Paint paint, const std::vector<Vec2>& profile, int segments = 12);
    /// An outline around the origin, blown up like a pillow.
    Model& Pillow(Paint paint, const std::vector<Vec2>& outline, float depth);

    /// In the slot it leans towards the viewer by `lean` degrees and is turned by `turn` about its own
    /// height. A `bulk` below 1 shrinks a toy that fills its box unusually well.
    Toy Finish(std::string name, float lean = 15, float turn = 0, float bulk = 1) const;

private:
    engine::Shape shape_;
};

/// The point of a circle about the origin, with angles that count clockwise from the top.
engine::Vec2 OnCircle(float radius, float degrees);

// The three shelves of the toy box.
std::vector<Toy> Animals();
std::vector<Toy> Foods();
std::vector<Toy> Playthings();

}  // namespace Match3D
