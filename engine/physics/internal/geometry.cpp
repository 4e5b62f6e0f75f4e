/*
 * Works out the thickness, likeness and world bounds of shapes.
 */
#include "engine/physics/internal/geometry.h"

namespace engine::simulation {
namespace {

/// A turning object's measured size wavers by less than this share.
constexpr float kSizeTolerance = 1e-4f;

}  // namespace

float Geometry::InnerRadius() const {
    // A flat form's half size along z is only the least one, which would hide its real thickness.
    const float inPlane = std::min(halfSize.x, halfSize.y);
    return IsFlat() ? inPlane : std::min(inPlane, halfSize.z);
}

bool Geometry::IsAlike(const Geometry& other) const {
    // The difference is relative: 2 against 1.9999 is 0.00005, and alike.
    return mirror == other.mirror && Greatest((halfSize - other.halfSize) / halfSize) < kSizeTolerance;
}

Bounds Figure::GetBounds() const {
    Vec3 reach = geometry.halfSize;
    if (geometry.form != Form::Sphere && geometry.form != Form::Circle) {
        const glm::mat3 axes = glm::mat3_cast(pose.rotation);
        // With absolute axes the extents add up: a unit square turned by 45 degrees reaches 0.707
        // instead of 0.5.
        reach = glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * reach;
    }
    const Vec3 middle{pose.position.x, pose.position.y, geometry.IsFlat() ? 0 : pose.position.z};
    return {middle - reach, middle + reach};
}

}  // namespace engine::simulation
