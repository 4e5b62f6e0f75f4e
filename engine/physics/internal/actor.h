#pragma once

#include "engine/physics/body_base.h"
#include "engine/physics/internal/part.h"
#include "engine/physics/internal/pose_track.h"

namespace engine::simulation {

/// A body from its enabling to its disabling. Only a dynamic one is in the solver: the parts of any other
/// follow their objects as obstacles, which is what lets them ride on any parent.
class Actor {
public:
    explicit Actor(BodyBase& body) : body_(body), track_(body.GetObject()) {}

    Object& GetObject() const { return body_.GetObject(); }
    const BodyTraits& Traits() const { return traits_; }
    Vec3 Velocity() const { return body_.motion_.velocity; }
    Vec3 Spin() const { return body_.motion_.spin; }
    bool IsResting() const { return body_.motion_.resting; }
    void Wake() { body_.motion_.resting = false; }

    const std::vector<Part*>& Parts() const { return parts_; }
    void Attach(Part& part);
    void Detach(Part& part);
    /// Has the solver's body made anew for the next step.
    void Rebuild() { rigid_.reset(); }

    /// Takes over what the game has changed of the body's fields and its object's pose.
    void Follow();
    /// Whether physics, rather than the game alone, moves the object.
    bool MovesObject() const;
    /// Whether the game has moved or changed the body since its last step.
    bool IsUpset() const { return traits_.IsDynamic() && (displaced_ || !rigid_); }
    /// The change of spin that an angular impulse causes.
    Vec3 SpinFrom(Vec3 angularImpulse) const;

    /// Whether the solver moves the body in the next step.
    bool IsSolved() const { return rigid_ && !IsResting(); }
    Vec3 Acceleration(Vec3 gravity) const { return Force(gravity) / traits_.mass; }
    /// How many slices a step must be cut into so that the body skips nothing.
    int SlicesNeeded(Vec3 gravity, float seconds) const;
    void BeginStep(Solver& solver);
    void BeginSlice(Vec3 gravity);
    void EndSlice();
    void EndStep(float seconds);
    /// Puts the object `share` of the way through the last step.
    void Show(float share) { track_.Show(traits_.interpolate ? share : 1); }

private:
    Vec3 Force(Vec3 gravity) const;
    std::vector<const Part*> Solids() const;
    MassSpread WeighParts() const;

    BodyBase& body_;
    BodyTraits traits_;
    PoseTrack track_;
    std::vector<Part*> parts_;
    std::unique_ptr<Rigid> rigid_;
    Pose solvedPose_;
    bool displaced_ = false;
};

}  // namespace engine::simulation
