#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine::simulation {

inline constexpr float kLeastMass = 1e-4f;

/// What decides where a body goes.
enum class Drive { Object, Velocity, Forces };

/// The settings of a 2D or a 3D body, in one form.
struct BodyTraits {
    Drive drive = Drive::Object;
    float gravityScale = 0;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0;
    /// For each world axis, 1 or 0.
    Vec3 freeToMove;
    Vec3 freeToTurn;
    bool continuous = false;
    bool interpolate = false;
    std::optional<Vec3> centerOfMass;

    bool IsDynamic() const { return drive == Drive::Forces; }
    bool operator==(const BodyTraits&) const = default;
};

}  // namespace engine::simulation
