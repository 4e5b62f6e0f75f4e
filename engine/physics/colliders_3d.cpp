/*
 * Measures solid shapes as half sizes at an object's world scale. A hull does its heavy work once,
 * in the constructor, and each later measure only scales the box that its points were fitted to.
 */
#include "engine/physics/colliders_3d.h"

#include <stdexcept>

#include "engine/physics/internal/geometry.h"

namespace engine {
namespace {

using simulation::Form;
using simulation::Geometry;

constexpr size_t kMostPointsKeptWhole = 64;
constexpr int kMeridians = 12;
// The steep ones find the rim of a flat base, so that what is made to stand does.
constexpr float kLatitudes[] = {-90, -85, -50, -20, 0, 20, 50, 85, 90};

/// The points that reach farthest in a spread of directions.
std::vector<Vec3> Outstanding(const std::vector<Vec3>& points) {
    // Nine latitudes by twelve meridians ask 108 times, so no more points than that are kept; one
    // that is farthest in several directions is kept once.
    std::vector<Vec3> kept;
    for (const float latitude : kLatitudes) {
        for (int meridian = 0; meridian < kMeridians; ++meridian) {
            const Vec3 direction = Euler({latitude, 360.0f * meridian / kMeridians, 0}) * kForward;
            const Vec3 farthest =
                std::ranges::max(points, {}, [direction](Vec3 point) { return glm::dot(point, direction); });
            if (std::ranges::find(kept, farthest) == kept.end()) kept.push_back(farthest);
        }
    }
    return kept;
}

}  // namespace

Geometry BoxCollider::Measure(Vec3 scale) const {
    return {Form::Box, size * scale / 2.0f};
}

Geometry SphereCollider::Measure(Vec3 scale) const {
    return {Form::Sphere, Vec3{radius * simulation::Greatest(scale)}};
}

Geometry CapsuleCollider::Measure(Vec3 scale) const {
    const float scaledRadius = radius * simulation::Greatest({scale.x, 0, scale.z});
    // The caps must fit: radius 0.5 and height 0.6 at scale 1 give a half height of 0.5, a sphere.
    const float halfHeight = std::max(scaledRadius, std::abs(height * scale.y) / 2);
    return {Form::Capsule, {scaledRadius, halfHeight, scaledRadius}};
}

HullCollider::HullCollider(std::vector<Vec3> points) {
    if (points.empty()) throw std::invalid_argument("A hull needs points");
    simulation::Bounds bounds{points.front(), points.front()};
    for (const Vec3& point : points) bounds = bounds.With({point, point});
    middle_ = (bounds.min + bounds.max) / 2.0f;
    // The least size keeps the division below from being by zero when the points lie in a plane.
    // Points at 2 and 6 on an axis have middle 4 and half size 2, and become -1 and 1.
    halfSize_ = glm::max(bounds.max - middle_, simulation::kLeastHalfSize);
    for (Vec3& point : points) point = (point - middle_) / halfSize_;
    corners_ = points.size() > kMostPointsKeptWhole ? Outstanding(points) : std::move(points);
}

Geometry HullCollider::Measure(Vec3 scale) const {
    Geometry geometry{Form::Hull, halfSize_ * scale};
    geometry.offset = middle_;
    // Only a view of corners_, so the geometry must not outlive this collider.
    geometry.corners = corners_;
    // Geometry drops the sign of the half size, so a negative scale is kept here instead.
    geometry.mirror = glm::mix(Vec3{1}, Vec3{-1}, glm::lessThan(scale, Vec3{0}));
    return geometry;
}

}  // namespace engine
