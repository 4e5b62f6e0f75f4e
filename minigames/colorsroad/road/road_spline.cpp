/*
 * Turns a distance along the path into a place and a rotation in the world. The distance is first
 * brought within the path, then looked up on the line in the segment's own space.
 */
#include "minigames/colorsroad/road/road_spline.h"

#include <algorithm>

namespace ColorsRoad {

// On a path of 40, a distance of 50 becomes 40 with Stop, 10 with Loop and 30 with Reverse.
float RoadSpline::OnPath(float distance, PathEndMode mode) const {
    if (mode == PathEndMode::Loop) return engine::Repeat(distance, Length());
    if (mode == PathEndMode::Reverse) return engine::PingPong(distance, Length());
    return std::clamp(distance, 0.0f, Length());
}

engine::Vec3 RoadSpline::PointAt(float distance, PathEndMode mode) const {
    return GetObject().ToWorld(line_.PointAt(OnPath(distance, mode)));
}

engine::Quat RoadSpline::RotationAt(float distance, PathEndMode mode) const {
    const engine::Quat upright = engine::LookRotation(line_.DirectionAt(OnPath(distance, mode)));
    // The roll is the last factor, so it turns about the path's own direction.
    return GetObject().Rotation() * upright * engine::Euler({0, 0, kRollDegrees});
}

void RoadSpline::Place(engine::Object& object, float distance, PathEndMode mode) const {
    object.SetPosition(PointAt(distance, mode));
    object.SetRotation(RotationAt(distance, mode));
}

}  // namespace ColorsRoad
