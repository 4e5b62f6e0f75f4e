/*
 * Gives flat shapes their half sizes at the object's world scale.
 */
#include "engine/physics/colliders_2d.h"

#include "engine/physics/internal/geometry.h"

namespace engine {

using simulation::Form;
using simulation::Geometry;

Geometry BoxCollider2D::Measure(Vec3 scale) const {
    return {Form::Rectangle, {size * Vec2(scale) / 2.0f, 0}};
}

// Leaves out the scale along z: a radius of 0.5 at scale (2, 3, 9) gives 1.5.
Geometry CircleCollider2D::Measure(Vec3 scale) const {
    return {Form::Circle, {Vec2{radius * simulation::Greatest({scale.x, scale.y, 0})}, 0}};
}

}  // namespace engine
