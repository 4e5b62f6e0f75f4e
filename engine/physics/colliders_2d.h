#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A shape in the xy plane. 2D and 3D colliders never meet.
class Collider2D : public Collider {};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size;

    explicit BoxCollider2D(Vec2 boxSize = Vec2{1}) : size(boxSize) {}
};

class CircleCollider2D : public Collider2D {
public:
    float radius;

    explicit CircleCollider2D(float circleRadius = 0.5f) : radius(circleRadius) {}
};

}  // namespace engine
