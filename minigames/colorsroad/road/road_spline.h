#pragma once

#include <utility>

#include "engine/animation/spline.h"
#include "engine/core/object.h"

namespace ColorsRoad {

/// What a distance beyond a path's end stands for.
enum class PathEndMode { Stop, Loop, Reverse };

/// The line along which the middle of a ball runs on one segment. It moves with its object.
class RoadSpline : public engine::Component {
public:
    /// The path's frames are rolled about their z axis: y points across the road to the right, and x down.
    static constexpr float kRollDegrees = -90;

    explicit RoadSpline(engine::Spline localLine) : line_(std::move(localLine)) {}

    float Length() const { return line_.Length(); }
    /// In the world.
    engine::Vec3 PointAt(float distance, PathEndMode mode = PathEndMode::Stop) const;
    engine::Quat RotationAt(float distance, PathEndMode mode = PathEndMode::Stop) const;
    /// Gives `object` the point and rotation at that distance.
    void Place(engine::Object& object, float distance, PathEndMode mode = PathEndMode::Stop) const;

private:
    float OnPath(float distance, PathEndMode mode) const;

    engine::Spline line_;
};

}  // namespace ColorsRoad
