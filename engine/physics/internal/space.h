#pragma once

#include <map>
#include <unordered_map>

#include "engine/physics/internal/actor.h"

namespace engine::simulation {

/// The 2D or the 3D world. It looks at the scene before each step instead of being told of changes, so a
/// game may change anything at any time. Everything in it is ordered by when it was made or enabled.
class Space {
public:
    Space(std::unique_ptr<Solver> solver, const Rules& rules) : solver_(std::move(solver)), rules_(rules) {}

    void AddBody(BodyBase& body);
    void RemoveBody(const BodyBase& body);
    /// Returns the part's id, which is never 0.
    int AddPart(Collider& collider);
    void RemovePart(int id);
    std::map<int, Part>& Parts() { return parts_; }

    /// The change of spin that an angular impulse causes; none while the body is not running.
    Vec3 SpinFrom(const BodyBase& body, Vec3 angularImpulse);
    void WakeAll();

    /// Moves the bodies and their objects, and returns what touched. The game is not called.
    std::vector<Touch> Step(float seconds);
    /// Puts the bodies' objects `share` of the way through the last step.
    void ShowPoses(float share);

private:
    void CatchUpWithScene();
    void FindActor(Part& part);
    void Fit(Part& part);
    void FitToActor(Part& part, Part::Fitting fitting);
    void FitAsObstacle(Part& part, const Part::Fitting& fitting);
    void WakeDisturbed();
    /// Where the solids of the actor may get to in a step, unless they meet something on the way.
    Bounds Sweep(const Actor& actor, float seconds) const;
    bool HasAnythingInReach(const Actor& mover, float seconds) const;
    void Solve(float seconds, std::vector<Touch>& touches);
    void WritePoses(float share);

    std::unique_ptr<Solver> solver_;
    const Rules& rules_;
    std::map<int, Part> parts_;
    /// By the instance id of the body.
    std::map<int, Actor> actors_;
    /// Only for looking up: its order is that of addresses.
    std::unordered_map<const Object*, Actor*> actorOfObject_;
    bool actorsChanged_ = false;
    /// Places where a solid has come or gone since the last step. What rests there must look again.
    std::vector<Bounds> disturbed_;
    int lastPartId_ = 0;
};

}  // namespace engine::simulation
