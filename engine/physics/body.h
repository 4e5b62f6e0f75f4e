#pragma once

#include <optional>

#include "engine/physics/body_base.h"

namespace engine {

/// Lets 3D physics move its object. Setting the object's pose, or moving its parent, puts the body there.
/// Fields may change, and methods be called, at any time.
class Body : public BodyBase {
public:
    Body() : BodyBase(simulation::Dimensions::Three) {}

    /// A kinematic body goes only where its object is put, and pushes the others aside. It has no
    /// velocity and takes no impulse.
    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1;
    /// The rate, per second, at which it loses speed and spin.
    float drag = 0;
    float angularDrag = 0.05f;
    /// World axes along which it cannot move, and about which it cannot turn.
    glm::bvec3 frozenPosition{false};
    glm::bvec3 frozenRotation{false};
    /// For a fast body that must not pass through thin things. A kinematic one then also sets off the
    /// triggers on the straight way between the places where it is put.
    bool continuous = false;
    /// Shows it between its last two steps, for motion that is smooth but up to one step late.
    bool interpolate = true;
    /// In the object's space; by default the middle of its colliders.
    std::optional<Vec3> centerOfMass;

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second about the world's axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    /// Acts during the next step.
    void AddForce(Vec3 force);
    void AddTorque(Vec3 torque);
    /// Changes the velocity at once.
    void AddImpulse(Vec3 impulse);
    void AddAngularImpulse(Vec3 impulse);
    bool IsResting() const;

private:
    simulation::BodyTraits Traits() const override;
};

}  // namespace engine
