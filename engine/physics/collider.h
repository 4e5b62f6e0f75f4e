#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/simulation_fwd.h"

namespace engine {

/// The solid or sensing shape of an object, in its own space, following its pose and scale. It is part of
/// the nearest body on or above the object, or else stands by itself. Fields may change at any time.
class Collider : public Component {
public:
    Vec3 center;
    bool isTrigger = false;
    /// Two touching colliders use the mean of their frictions and the greater of their bounces.
    float friction = 0.5f;
    float bounce = 0;

protected:
    explicit Collider(simulation::Dimensions dimensions) : dimensions_(dimensions) {}

private:
    friend class simulation::Part;

    void OnEnable() final;
    void OnDisable() final;
    /// Its shape on an object of that world scale.
    virtual simulation::Geometry Measure(Vec3 scale) const = 0;

    simulation::Dimensions dimensions_;
    int partId_ = 0;
};

}  // namespace engine
