/*
 * Ties the simulation to the game loop's events and gives the game access to its rules. Each
 * setter copies the current rules, changes one and hands the whole set back, so the others keep
 * their values.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/internal/simulation.h"

namespace engine {

using simulation::Simulation;

struct PhysicsSystem::State : Simulation {};

PhysicsSystem::PhysicsSystem() : state_(std::make_unique<State>()) {
    // Fixed steps and contact handlers see true poses; only the rest of a frame sees interpolated ones.
    Loop::Network.Listen(*this, [this] { state_->ShowPoses(1); });
    Loop::Physics.Listen(*this, [this] { state_->Step(Time::Delta()); });
    Loop::Interpolation.Listen(*this, [this] { state_->ShowPoses(Time::FixedStepShare()); });
    Scene::Cleared.Listen(*this, [this] { state_->SetRules({}); });
}

// Defined here because the unique_ptr can only delete a State whose type is complete.
PhysicsSystem::~PhysicsSystem() = default;

Vec3 Physics::Gravity() {
    return Simulation::Get().GetRules().gravity;
}

void Physics::SetGravity(Vec3 gravity) {
    simulation::Rules rules = Simulation::Get().GetRules();
    rules.gravity = gravity;
    Simulation::Get().SetRules(rules);
}

void Physics::SetLayersCollide(int layer, int otherLayer, bool collide) {
    simulation::Rules rules = Simulation::Get().GetRules();
    // Both directions are set, so the order in which two layers are compared does not matter.
    rules.ignored.at(layer).set(otherLayer, !collide);
    rules.ignored.at(otherLayer).set(layer, !collide);
    Simulation::Get().SetRules(rules);
}

void Physics::SetSolverEffort(float share) {
    simulation::Rules rules = Simulation::Get().GetRules();
    // Even at 0 the 3D solver makes one iteration. With ten touching pairs, 0.5 gives 50 instead
    // of 100.
    rules.solverEffort = std::clamp(share, 0.0f, 1.0f);
    Simulation::Get().SetRules(rules);
}

}  // namespace engine
