/*
 * Fits a flat body's 2D vectors and degrees onto the shared 3D motion, with z as the only axis of
 * spin, and puts its settings into the form the simulation reads. Every change passes through the
 * base's Set, which refuses values that are not finite and wakes the body.
 */
#include "engine/physics/body_2d.h"

#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "engine/physics/internal/body_traits.h"

namespace engine {
namespace {

simulation::Drive DriveOf(const Body2D& body) {
    // Asked first, so a running, dynamic Body wins even if this one is kinematic.
    const Ref<Body> spatial = body.GetObject().Get<Body>();
    if (spatial && spatial->IsRunning() && !spatial->isKinematic) return simulation::Drive::Object;
    return body.isKinematic ? simulation::Drive::Velocity : simulation::Drive::Forces;
}

}  // namespace

Vec2 Body2D::Velocity() const {
    return GetMotion().velocity;
}

void Body2D::SetVelocity(Vec2 velocity) {
    Set(&Motion::velocity, {velocity, 0});
}

float Body2D::AngularVelocity() const {
    return glm::degrees(Spin().z);
}

void Body2D::SetAngularVelocity(float velocity) {
    Set(&Motion::spin, {0, 0, glm::radians(velocity)});
}

void Body2D::AddForce(Vec2 force) {
    Add(&Motion::force, {force, 0});
}

void Body2D::AddTorque(float torque) {
    Add(&Motion::torque, {0, 0, torque});
}

void Body2D::AddImpulse(Vec2 impulse) {
    Push({impulse, 0});
}

// Limits apply here while the fields keep what was written: a mass of 0 counts as kLeastMass, so
// divisions by it stay finite.
simulation::BodyTraits Body2D::Traits() const {
    return {.drive = DriveOf(*this),
            .gravityScale = gravityScale,
            .mass = std::max(mass, simulation::kLeastMass),
            .drag = std::max(drag, 0.0f),
            .angularDrag = std::max(angularDrag, 0.0f),
            .freeToMove = {1, 1, 0},
            .freeToTurn = {0, 0, frozenRotation ? 0 : 1},
            .continuous = continuous,
            .interpolate = interpolate};
}

}  // namespace engine
