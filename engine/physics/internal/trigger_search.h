#pragma once

#include <map>

#include "engine/physics/internal/part.h"

namespace engine::simulation {

/// Appends a touch for each trigger and each part in it, or through which a continuous body has passed.
/// The solvers' own sensors would miss the latter, and all pairs without a dynamic body.
void FindTriggerTouches(const std::map<int, Part>& parts, const Solver& solver, const Rules& rules,
                        std::vector<Touch>& touches);

}  // namespace engine::simulation
