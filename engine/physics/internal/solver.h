#pragma once

#include <memory>
#include <vector>

#include "engine/physics/internal/body_traits.h"
#include "engine/physics/internal/mass.h"
#include "engine/physics/internal/rules.h"

namespace engine::simulation {

/// Two parts that touch.
struct Touch {
    const Part* a = nullptr;
    const Part* b = nullptr;
    Vec3 point;
    /// The direction that pushes `a` away.
    Vec3 normal;
    /// Of `b`, relative to `a`, before they met.
    Vec3 relativeVelocity;
    /// The share of the step that had passed.
    float moment = 1;
};

/// Where a dynamic body is and how it moves.
struct RigidState {
    Pose pose;
    Vec3 velocity;
    Vec3 spin;
    bool resting = false;
};

/// A dynamic body in a solver, for as long as it lives. Its shapes and its mass are fixed.
class Rigid {
public:
    virtual ~Rigid() = default;

    virtual void Place(const Pose& pose) = 0;
    /// Also wakes it.
    virtual void SetMotion(Vec3 velocity, Vec3 spin) = 0;
    /// For the solver's next step only.
    virtual void Push(Vec3 force, Vec3 torque) = 0;
    virtual RigidState State() const = 0;
};

/// A solid that contacts do not move, in a solver for as long as it lives. Its shape is fixed.
class Obstacle {
public:
    virtual ~Obstacle() = default;

    virtual void Place(const Pose& pose) = 0;
};

/// What a physics library does for us: it moves dynamic bodies among obstacles. It knows nothing of the
/// scene, gravity or triggers, and never calls the game. It must outlive what it makes.
class Solver {
public:
    virtual ~Solver() = default;

    virtual std::unique_ptr<Obstacle> MakeObstacle(const Part& part) = 0;
    virtual std::unique_ptr<Rigid> MakeRigid(std::vector<const Part*> solids, const BodyTraits& traits,
                                             const MassSpread& mass, const Pose& pose) = 0;
    /// Appends the parts, point and normal of each touch; a pair may come more than once.
    virtual void Step(float seconds, std::vector<Touch>& touches) = 0;
    virtual bool Overlap(const Figure& a, const Figure& b) const = 0;
};

/// `rules` must outlive the solver.
std::unique_ptr<Solver> MakeSolver2D(const Rules& rules);
std::unique_ptr<Solver> MakeSolver3D(const Rules& rules);

}  // namespace engine::simulation
