#pragma once

#include <memory>
#include <optional>

#include "engine/physics/internal/geometry.h"

class btConvexShape;

/// Solid figures as Bullet's shapes, and tests on them that need no world.
namespace engine::simulation {

std::unique_ptr<btConvexShape> MakeShape3D(const Geometry& geometry);
bool Overlap3D(const Figure& a, const Figure& b);
/// Where a ray runs into a figure that it does not start in.
std::optional<Strike> Cast3D(const Figure& figure, const Ray& ray);

}  // namespace engine::simulation
