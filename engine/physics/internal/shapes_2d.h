#pragma once

#include <optional>

#include "engine/physics/internal/geometry.h"

/// Tests on flat figures, which need no world.
namespace engine::simulation {

bool Overlap2D(const Figure& a, const Figure& b);
bool Holds2D(const Figure& figure, Vec2 point);
/// Where a circle, or with radius 0 a point, runs into a figure that it does not start in.
std::optional<Strike> Cast2D(const Figure& figure, Vec2 origin, Vec2 direction, float radius);

}  // namespace engine::simulation
