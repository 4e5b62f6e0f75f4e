/*
 * Gathers painted parts in one shape and then brings it to the size that the heap shares. The
 * other builders shape a part and pass it to Add, which returns the model so that calls chain.
 * Finish measures the whole, then centres and scales a copy, so toys may be built in any units but
 * need at least one part with some extent.
 */
#include "minigames/match3d/toys/model.h"

#include <algorithm>

namespace Match3D {
namespace {

namespace shapes = engine::shapes;

// A finished toy's box has this diagonal, unless that would make it too long for its place in the slot.
constexpr float kDiagonal = 1.2f;
// This limit wins for long toys: a box of 4 by 1 by 1 is scaled by 0.92 / 4 = 0.23, not by 1.2 /
// 4.24 = 0.28.
constexpr float kLongestSide = 0.92f;

}  // namespace

Model& Model::Add(const engine::Shape& part, Paint paint, const engine::Placement& placement) {
    shape_.Add(part, placement, engine::Color::Hex(paint));
    return *this;
}

Model& Model::Ball(Paint paint, Vec3 position, Vec3 radii, int segments) {
    return Add(shapes::Sphere(1, segments), paint, {position, {}, radii});
}

Model& Model::Box(Paint paint, Vec3 position, Vec3 size, Vec3 euler) {
    return Add(shapes::Box(size), paint, {position, euler});
}

Model& Model::SoftBox(Paint paint, Vec3 position, Vec3 size, float radius) {
    return Add(shapes::RoundedBox(size, radius, 1), paint, {position});
}

Model& Model::Turned(Paint paint, const std::vector<Vec2>& profile, int segments) {
    return Add(shapes::Lathe(profile, segments, 65), paint);
}

Model& Model::Pillow(Paint paint, const std::vector<Vec2>& outline, float depth) {
    std::vector<shapes::SweepFrame> frames;
    for (const Vec2& ring : {Vec2{-0.5f, 0.05f},
                             {-0.42f, 0.55f},
                             {-0.2f, 0.92f},
                             {0, 1},
                             {0.2f, 0.92f},
                             {0.42f, 0.55f},
                             {0.5f, 0.05f}}) {
        // The rings run from -depth / 2 to depth / 2 and scale the outline about the origin, from
        // 0.05 at the ends to full size in the middle.
        frames.push_back({.position = {0, 0, ring.x * depth}, .scale = ring.y});
    }
    return Add(shapes::Sweep(outline, frames, /*closedSection=*/true).Smooth(60), paint);
}

Toy Model::Finish(std::string name, float lean, float turn, float bulk) const {
    const engine::Mesh rough(shape_);
    const Vec3 size = rough.BoundsMax() - rough.BoundsMin();
    const Vec3 middle = rough.BoundsMin() + size / 2.0f;
    const float scale =
        std::min(bulk * kDiagonal / glm::length(size), kLongestSide / std::max({size.x, size.y, size.z}));

    engine::Shape fitted;
    fitted.Add(shape_, {-middle * scale, {}, Vec3{scale}});
    // The right-hand turn acts first, while the toy is still upright. At a lean of 0 the tip is a
    // full 90 degrees and the side at -z faces straight up.
    const engine::Quat shown = engine::Euler({90 - lean, 0, 0}) * engine::Euler({0, turn, 0});
    return {std::move(name), std::move(fitted), engine::EulerAngles(shown)};
}

engine::Vec2 OnCircle(float radius, float degrees) {
    return radius * engine::Vec2{std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

}  // namespace Match3D
