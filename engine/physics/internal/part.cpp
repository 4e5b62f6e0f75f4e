/*
 * Works out a collider's figure and bounds in the world, and keeps the former ones while pose
 * version, center and half size are unchanged.
 */
#include "engine/physics/internal/part.h"

namespace engine::simulation {
namespace {

/// Unlike Object::WorldScale, this is right for a turned child of an unevenly scaled parent.
Vec3 ScaleAlongOwnAxes(const Object& object) {
    const Mat4& matrix = object.WorldMatrix();
    const Vec3 lengths{glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
    // Lengths are never negative, so the signs of a mirrored object come from its world scale.
    return lengths * glm::sign(object.WorldScale());
}

}  // namespace

void Part::Measure() {
    const Object& object = GetObject();
    const bool moved = measuredVersion_ != object.PoseVersion();
    if (moved) scale_ = ScaleAlongOwnAxes(object);
    const Geometry geometry = collider_.Measure(scale_);
    if (!moved && measuredCenter_ == collider_.center && geometry.halfSize == figure_.geometry.halfSize)
        return;

    // Recorded only here, so that an early return leaves the record matching the figure.
    measuredVersion_ = object.PoseVersion();
    measuredCenter_ = collider_.center;
    const Pose pose{object.ToWorld(collider_.center + geometry.offset), object.Rotation()};
    figure_ = {geometry, geometry.IsFlat() ? pose.Flattened() : pose};
    bounds_ = figure_.GetBounds();
}

}  // namespace engine::simulation
