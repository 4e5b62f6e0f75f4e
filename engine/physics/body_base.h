#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/simulation_fwd.h"

namespace engine {

/// What Body and Body2D share. The motion lives here and not in a solver, so that it can be set and read
/// whether or not the body is being simulated.
class BodyBase : public Component {
protected:
    struct Motion {
        Vec3 velocity;
        /// Radians a second.
        Vec3 spin;
        // Spent by the next step.
        Vec3 force;
        Vec3 torque;
        Vec3 angularImpulse;
        bool resting = false;
    };

    explicit BodyBase(simulation::Dimensions dimensions) : dimensions_(dimensions) {}

    const Motion& GetMotion() const { return motion_; }
    /// The spin, with the angular impulses that are still to be spent.
    Vec3 Spin() const;
    /// Sets one quantity and wakes the body. Throws when `value` is not finite.
    void Set(Vec3 Motion::*quantity, Vec3 value);
    void Add(Vec3 Motion::*quantity, Vec3 amount) { Set(quantity, motion_.*quantity + amount); }
    void Push(Vec3 impulse);

private:
    friend class simulation::Actor;

    void OnEnable() final;
    void OnDisable() final;
    virtual simulation::BodyTraits Traits() const = 0;

    simulation::Dimensions dimensions_;
    Motion motion_;
};

}  // namespace engine
