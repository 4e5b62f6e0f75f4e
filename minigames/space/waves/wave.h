#pragma once

#include <vector>

#include "engine/animation/spline.h"

namespace SpaceShooter {

/// A file of enemies that fly in along one path.
struct Wave {
    /// Closed, so that enemies that do not settle come round again.
    engine::Spline path;
    /// The pool that each enemy comes from, in the order of their flight.
    std::vector<int> enemies;
};

}  // namespace SpaceShooter
