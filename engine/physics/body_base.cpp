/*
 * Enters a body into the simulation of its dimensions while it is enabled, and guards every change
 * of its motion. With no current simulation, motion can still be set and read.
 */
#include "engine/physics/body_base.h"

#include <stdexcept>

#include "engine/physics/internal/simulation.h"

namespace engine {

using simulation::Simulation;

void BodyBase::OnEnable() {
    if (Simulation* simulation = Simulation::Current()) simulation->In(dimensions_).AddBody(*this);
}

void BodyBase::OnDisable() {
    if (Simulation* simulation = Simulation::Current()) simulation->In(dimensions_).RemoveBody(*this);
}

Vec3 BodyBase::Spin() const {
    Simulation* simulation = Simulation::Current();
    if (!simulation || motion_.angularImpulse == Vec3{0}) return motion_.spin;
    return motion_.spin + simulation->In(dimensions_).SpinFrom(*this, motion_.angularImpulse);
}

void BodyBase::Set(Vec3 Motion::*quantity, Vec3 value) {
    // One sum tests all three: an infinity or NaN in any component carries through, and opposite
    // infinities make NaN.
    if (!std::isfinite(value.x + value.y + value.z)) {
        throw std::invalid_argument("The motion of '" + GetObject().Name() + "' must be finite");
    }
    // Returns before the wake, so repeating the same value lets a body rest.
    if (motion_.*quantity == value) return;
    motion_.*quantity = value;
    motion_.resting = false;
}

void BodyBase::Push(Vec3 impulse) {
    // An impulse of 6 on a mass of 2 adds 3 to the velocity on a free axis.
    const simulation::BodyTraits traits = Traits();
    if (traits.IsDynamic()) Add(&Motion::velocity, impulse * traits.freeToMove / traits.mass);
}

}  // namespace engine
