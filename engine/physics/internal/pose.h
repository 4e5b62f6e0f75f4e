#pragma once

#include "engine/core/object.h"

namespace engine::simulation {

/// The greatest magnitude among the components.
inline float Greatest(Vec3 vector) {
    return std::max({std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)});
}

/// How far rounding alone may shift a position on its way through an object's parents.
inline float RoundingAt(Vec3 position) {
    return 1e-5f + 2e-6f * Greatest(position);
}

/// Whether two rotations differ by no more than rounding.
inline bool AreAlike(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    return Greatest({turn.x, turn.y, turn.z}) < 1e-5f;
}

/// The radians by which a rotation turns the x axis, seen in the xy plane.
inline float PlanarAngle(Quat rotation) {
    const Vec3 right = rotation * kRight;
    return std::atan2(right.y, right.x);
}

/// A position and a rotation.
struct Pose {
    Vec3 position;
    Quat rotation;

    static Pose Of(const Object& object) { return {object.Position(), object.Rotation()}; }
    /// Without any turn out of the xy plane.
    Pose Flattened() const { return {position, glm::angleAxis(PlanarAngle(rotation), kForward)}; }
    Vec3 ToLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - position); }
    Pose ToLocal(const Pose& pose) const {
        return {ToLocal(pose.position), glm::conjugate(rotation) * pose.rotation};
    }
    bool operator==(const Pose&) const = default;
};

}  // namespace engine::simulation
