#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class Collider3D : public Collider {};

class BoxCollider : public Collider3D {
public:
    Vec3 size;

    explicit BoxCollider(Vec3 boxSize = Vec3{1}) : size(boxSize) {}
};

class SphereCollider : public Collider3D {
public:
    float radius;

    explicit SphereCollider(float sphereRadius = 0.5f) : radius(sphereRadius) {}
};

/// Along the y axis; `height` includes the caps.
class CapsuleCollider : public Collider3D {
public:
    float radius;
    float height;

    CapsuleCollider(float capsuleRadius, float capsuleHeight)
        : radius(capsuleRadius), height(capsuleHeight) {}
};

/// The convex hull of some points, such as a mesh's vertices.
class HullCollider : public Collider3D {
public:
    explicit HullCollider(std::vector<Vec3> points);
};

}  // namespace engine
