#pragma once

#include "engine/physics/body_base.h"

namespace engine {

/// As Body, in the xy plane. It leaves the object's z, and its turn about other axes, alone.
/// On an object that a dynamic Body moves, it only follows.
class Body2D : public BodyBase {
public:
    Body2D() : BodyBase(simulation::Dimensions::Two) {}

    /// A kinematic body feels no force or contact, but still moves by the velocity it is given.
    bool isKinematic = false;
    float gravityScale = 1;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool frozenRotation = false;
    bool continuous = false;
    bool interpolate = true;

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees a second, anticlockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float velocity);
    void AddForce(Vec2 force);
    void AddTorque(float torque);
    void AddImpulse(Vec2 impulse);

private:
    simulation::BodyTraits Traits() const override;
};

}  // namespace engine
