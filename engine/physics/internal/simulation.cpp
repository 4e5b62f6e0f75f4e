/*
 * Steps the 2D and the 3D world in turn under shared rules, and registers itself as the single
 * current instance.
 */
#include "engine/physics/internal/simulation.h"

#include <stdexcept>

namespace engine::simulation {
namespace {

constinit Simulation* current = nullptr;

}  // namespace

Simulation::Simulation() {
    // Throwing here skips the destructor, so the existing instance stays registered.
    if (current) throw std::logic_error("There is a physics system already");
    current = this;
}

Simulation::~Simulation() {
    current = nullptr;
}

Simulation* Simulation::Current() {
    return current;
}

Simulation& Simulation::Get() {
    if (!current) throw std::logic_error("There is no physics system");
    return *current;
}

void Simulation::SetRules(const Rules& rules) {
    // The new rules are stored either way, but resting bodies are woken only if something differs.
    if (std::exchange(rules_, rules) == rules) return;
    space2D_.WakeAll();
    space3D_.WakeAll();
}

void Simulation::Step(float seconds) {
    contacts2D_.Record(space2D_.Step(seconds));
    contacts3D_.Record(space3D_.Step(seconds));
    contacts2D_.Deliver();
    contacts3D_.Deliver();
}

void Simulation::ShowPoses(float share) {
    space2D_.ShowPoses(share);
    space3D_.ShowPoses(share);
}

}  // namespace engine::simulation
