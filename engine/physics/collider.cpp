/*
 * Adds the collider to the simulation of its dimensions as a part, and takes it out by the id that
 * it was given.
 */
#include "engine/physics/collider.h"

#include "engine/physics/internal/simulation.h"

namespace engine {

using simulation::Simulation;

void Collider::OnEnable() {
    if (Simulation* simulation = Simulation::Current()) partId_ = simulation->In(dimensions_).AddPart(*this);
}

void Collider::OnDisable() {
    const int partId = std::exchange(partId_, 0);
    if (Simulation* simulation = Simulation::Current()) simulation->In(dimensions_).RemovePart(partId);
}

}  // namespace engine
