#pragma once

#include <optional>

#include "engine/physics/internal/geometry.h"

namespace engine::simulation {

/// How a body's mass is spread, in the body's own unscaled space.
struct MassSpread {
    Vec3 center;
    /// The moments of inertia about the body's axes, for each unit of mass.
    Vec3 inertia{1};
};

/// Spreads the mass evenly through `figures`. A given `center` moves it without changing the inertia.
MassSpread SpreadMass(std::span<const Figure> figures, std::optional<Vec3> center);

}  // namespace engine::simulation
