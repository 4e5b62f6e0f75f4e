/*
 * Carries one body through a step: Follow takes over the game's changes, BeginStep readies the
 * solver's body, BeginSlice and EndSlice go around each slice, and EndStep moves the track on. The
 * motion itself stays in the BodyBase, from where it is handed to the solver and read back. A
 * change of parts or traits drops rigid_, and the next BeginStep of a dynamic body makes it anew.
 */
#include "engine/physics/internal/actor.h"

namespace engine::simulation {
namespace {

/// In one slice a continuous body travels at most this share of its inner radius.
constexpr float kLongestStride = 0.5f;
constexpr float kMostSlices = 24;

}  // namespace

void Actor::Attach(Part& part) {
    part.actor = this;
    part.fitting.reset();
    parts_.push_back(&part);
    Rebuild();
}

void Actor::Detach(Part& part) {
    part.actor = nullptr;
    part.fitting.reset();
    std::erase(parts_, &part);
    Rebuild();
}

void Actor::Follow() {
    const BodyTraits traits = body_.Traits();
    if (traits.IsDynamic() != traits_.IsDynamic()) {
        for (Part* part : parts_) part->fitting.reset();
    }
    // Stores the new traits before MovesObject reads them.
    if (std::exchange(traits_, traits) != traits) Rebuild();
    if (MovesObject()) {
        // Adds to the flag, since a displacement must last until BeginStep has used it.
        displaced_ |= track_.Follow();
    } else {
        track_.Reset();
    }
}

bool Actor::MovesObject() const {
    const BodyBase::Motion& motion = body_.motion_;
    const bool hasMotion = motion.velocity != Vec3{0} || motion.spin != Vec3{0};
    return traits_.IsDynamic() || (traits_.drive == Drive::Velocity && hasMotion);
}

// Reads every part's fitting, which Attach and Follow may have reset, so the parts must be fitted
// again before this runs.
std::vector<const Part*> Actor::Solids() const {
    std::vector<const Part*> solids(parts_.begin(), parts_.end());
    std::erase_if(solids, [](const Part* part) { return part->fitting->isTrigger; });
    return solids;
}

MassSpread Actor::WeighParts() const {
    std::vector<const Part*> weighty = Solids();
    // A body with nothing but triggers is weighed by those.
    if (weighty.empty()) weighty.assign(parts_.begin(), parts_.end());
    std::vector<Figure> figures;
    for (const Part* part : weighty) figures.push_back(part->fitting->figure);

    std::optional<Vec3> center = traits_.centerOfMass;
    if (center) center = Pose::Of(GetObject()).ToLocal(GetObject().ToWorld(*center));
    return SpreadMass(figures, center);
}

// The inertia is for one unit of mass and along the body's own axes, so the impulse is turned into
// that frame and the result back. An impulse of 6 with inertia 0.5 and mass 4 gives 3. Frozen axes
// are the world's and so come last.
Vec3 Actor::SpinFrom(Vec3 angularImpulse) const {
    if (!traits_.IsDynamic()) return {};
    const Quat rotation = track_.Current().rotation;
    const Vec3 localImpulse = glm::conjugate(rotation) * angularImpulse;
    return traits_.freeToTurn * (rotation * (localImpulse / (WeighParts().inertia * traits_.mass)));
}

Vec3 Actor::Force(Vec3 gravity) const {
    return (body_.motion_.force + gravity * (traits_.gravityScale * traits_.mass)) * traits_.freeToMove;
}

// At speed 60 with no force, a step of 0.02 s travels 1.2; an inner radius of 0.25 allows strides
// of 0.125, so 9.6 becomes 10 slices. The thinnest solid part decides. The cap comes before the
// cast, which keeps a huge ratio within the range of int.
int Actor::SlicesNeeded(Vec3 gravity, float seconds) const {
    if (!IsSolved() || !traits_.continuous) return 1;
    const float travel = glm::length(Velocity() + Force(gravity) * (seconds / traits_.mass)) * seconds;
    float slices = 1;
    for (const Part* part : parts_) {
        if (part->fitting->isTrigger) continue;
        slices = std::max(slices, travel / (part->GetFigure().geometry.InnerRadius() * kLongestStride));
    }
    return static_cast<int>(std::ceil(std::min(slices, kMostSlices)));
}

void Actor::BeginStep(Solver& solver) {
    BodyBase::Motion& motion = body_.motion_;
    if (traits_.drive == Drive::Object) motion = {};
    motion.velocity *= traits_.freeToMove;
    motion.spin *= traits_.freeToTurn;
    if (!traits_.IsDynamic()) return;

    if (motion.angularImpulse != Vec3{0}) motion.spin += SpinFrom(motion.angularImpulse);
    // Must precede the lines that make rigid_ and clear displaced_, as IsUpset reads both.
    if (IsUpset()) Wake();
    if (!rigid_) {
        rigid_ = solver.MakeRigid(Solids(), traits_, WeighParts(), track_.Current());
    } else if (displaced_) {
        rigid_->Place(track_.Current());
    }
    displaced_ = false;
    // Gives EndStep a valid pose even when the body rests and EndSlice returns early.
    solvedPose_ = track_.Current();
    if (!motion.resting) rigid_->SetMotion(motion.velocity, motion.spin);
}

void Actor::BeginSlice(Vec3 gravity) {
    if (rigid_) rigid_->Push(Force(gravity), body_.motion_.torque * traits_.freeToTurn);
}

void Actor::EndSlice() {
    if (!rigid_) return;
    const RigidState state = rigid_->State();
    BodyBase::Motion& motion = body_.motion_;
    // The slice in which a body comes to rest is still taken over, with its velocity and spin set
    // to zero; only later ones are skipped.
    if (state.resting && motion.resting) return;
    solvedPose_ = state.pose;
    motion.velocity = state.resting ? Vec3{0} : state.velocity;
    motion.spin = state.resting ? Vec3{0} : state.spin;
    motion.resting = state.resting;
}

void Actor::EndStep(float seconds) {
    BodyBase::Motion& motion = body_.motion_;
    // Cleared here and not in EndSlice, so that a force acts in every slice of the step.
    motion.force = motion.torque = motion.angularImpulse = Vec3{0};
    if (rigid_) {
        track_.Advance(solvedPose_);
    } else if (MovesObject()) {
        const Pose& pose = track_.Current();
        // A spin.z of 2 over 0.02 s turns it by 0.04 radians. Normalising stops rounding errors
        // from building up over many steps.
        const Quat turn = glm::angleAxis(motion.spin.z * seconds, kForward);
        track_.Advance({pose.position + motion.velocity * seconds, glm::normalize(turn * pose.rotation)});
    }
}

}  // namespace engine::simulation
