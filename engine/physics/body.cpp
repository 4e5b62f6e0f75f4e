/*
 * Gives game code access to a body's motion and turns its public settings into the traits that the
 * simulation reads. The setters and the force, torque and angular impulse calls write to fields of
 * `Motion`, while `Traits` brings the settings into a valid range without changing them.
 */
#include "engine/physics/body.h"

#include "engine/physics/internal/body_traits.h"

namespace engine {

Vec3 Body::Velocity() const {
    return GetMotion().velocity;
}

void Body::SetVelocity(Vec3 velocity) {
    Set(&Motion::velocity, velocity);
}

Vec3 Body::AngularVelocity() const {
    return Spin();
}

void Body::SetAngularVelocity(Vec3 velocity) {
    Set(&Motion::spin, velocity);
    // Drops the angular impulse gathered so far, which would otherwise still be there to alter the
    // spin just set.
    Set(&Motion::angularImpulse, Vec3{0});
}

void Body::AddForce(Vec3 force) {
    Add(&Motion::force, force);
}

void Body::AddTorque(Vec3 torque) {
    Add(&Motion::torque, torque);
}

void Body::AddImpulse(Vec3 impulse) {
    Push(impulse);
}

void Body::AddAngularImpulse(Vec3 impulse) {
    // A kinematic body ignores it, as its drive is the object and not forces.
    if (!isKinematic) Add(&Motion::angularImpulse, impulse);
}

bool Body::IsResting() const {
    return GetMotion().resting;
}

simulation::BodyTraits Body::Traits() const {
    // A mass below `kLeastMass` is raised to it, and negative drags count as 0. The frozen axes
    // are inverted into factors: frozen in x alone gives (0, 1, 1).
    return {.drive = isKinematic ? simulation::Drive::Object : simulation::Drive::Forces,
            .gravityScale = useGravity ? 1.0f : 0.0f,
            .mass = std::max(mass, simulation::kLeastMass),
            .drag = std::max(drag, 0.0f),
            .angularDrag = std::max(angularDrag, 0.0f),
            .freeToMove = Vec3(glm::not_(frozenPosition)),
            .freeToTurn = Vec3(glm::not_(frozenRotation)),
            .continuous = continuous,
            .interpolate = interpolate,
            .centerOfMass = centerOfMass};
}

}  // namespace engine
