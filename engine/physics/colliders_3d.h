#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// A shape in space. A round one stays round, and grows with the greatest of its scales.
class Collider3D : public Collider {
protected:
    Collider3D() : Collider(simulation::Dimensions::Three) {}
};

class BoxCollider : public Collider3D {
public:
    Vec3 size;

    explicit BoxCollider(Vec3 boxSize = Vec3{1}) : size(boxSize) {}

private:
    simulation::Geometry Measure(Vec3 scale) const override;
};

class SphereCollider : public Collider3D {
public:
    float radius;

    explicit SphereCollider(float sphereRadius = 0.5f) : radius(sphereRadius) {}

private:
    simulation::Geometry Measure(Vec3 scale) const override;
};

/// Along the y axis; `height` includes the caps.
class CapsuleCollider : public Collider3D {
public:
    float radius;
    float height;

    CapsuleCollider(float capsuleRadius, float capsuleHeight)
        : radius(capsuleRadius), height(capsuleHeight) {}

private:
    simulation::Geometry Measure(Vec3 scale) const override;
};

/// The convex hull of some points, such as a mesh's vertices. Of many, only the outstanding ones are kept.
class HullCollider : public Collider3D {
public:
    /// Throws when there are no points.
    explicit HullCollider(std::vector<Vec3> points);

private:
    simulation::Geometry Measure(Vec3 scale) const override;

    /// The box around the points, and the points within it from -1 to 1.
    Vec3 middle_;
    Vec3 halfSize_;
    std::vector<Vec3> corners_;
};

}  // namespace engine
