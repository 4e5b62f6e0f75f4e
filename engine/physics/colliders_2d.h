#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A shape in the xy plane. 2D and 3D colliders never meet.
class Collider2D : public Collider {
protected:
    Collider2D() : Collider(simulation::Dimensions::Two) {}
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size;

    explicit BoxCollider2D(Vec2 boxSize = Vec2{1}) : size(boxSize) {}

private:
    simulation::Geometry Measure(Vec3 scale) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius;

    explicit CircleCollider2D(float circleRadius = 0.5f) : radius(circleRadius) {}

private:
    simulation::Geometry Measure(Vec3 scale) const override;
};

}  // namespace engine
