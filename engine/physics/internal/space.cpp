/*
 * Steps one world against a scene that may have changed in any way since the last step. Step first
 * catches up with the scene, then wakes what rests near a change, lets the solver run in one or
 * more slices, writes the poses back, and last searches for trigger touches. Refitted and removed
 * parts leave their bounds in disturbed_, which the next step's waking uses up and clears. Actors
 * and parts point at each other, so a part must be detached before either of them is erased.
 */
#include "engine/physics/internal/space.h"

#include <limits>
#include <optional>

#include "engine/physics/internal/trigger_search.h"

namespace engine::simulation {
namespace {

/// Resting bodies keep up to this far from what they lie on.
constexpr float kWakingReach = 0.05f;

// A root has depth 0 and a child of its child 2. WritePoses sorts by this.
int DepthOf(const Object& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

bool IsOnDynamicBody(const Part& part) {
    return part.actor && part.actor->Traits().IsDynamic();
}

Vec3 VelocityOf(const Part& part) {
    return part.actor ? part.actor->Velocity() : Vec3{0};
}

// The part must have been fitted before, so callers test part.fitting first.
bool IsSameShape(const Part& part, const Part::Fitting& next) {
    const Part::Fitting& last = *part.fitting;
    return last.isTrigger == next.isTrigger && last.layer == next.layer &&
           last.figure.geometry.IsAlike(next.figure.geometry);
}

// The tolerance comes from the part's place in the world, not from the compared poses. In
// FitToActor those are local to the body, and small numbers there still carry the rounding of the
// large coordinates they were computed from.
bool IsSamePlace(const Part& part, const Part::Fitting& next) {
    const Pose& last = part.fitting->figure.pose;
    return Greatest(last.position - next.figure.pose.position) <=
               RoundingAt(part.GetFigure().pose.position) &&
           AreAlike(last.rotation, next.figure.pose.rotation);
}

}  // namespace

void Space::AddBody(BodyBase& body) {
    actors_.try_emplace(body.InstanceId(), body);
    actorsChanged_ = true;
}

void Space::RemoveBody(const BodyBase& body) {
    const auto found = actors_.find(body.InstanceId());
    if (found == actors_.end()) return;
    Actor& actor = found->second;
    while (!actor.Parts().empty()) actor.Detach(*actor.Parts().back());
    actors_.erase(found);
    // The parts stay in parts_. The flag makes the next catch-up drop the lookup entry of the
    // erased actor and search a new actor for each part.
    actorsChanged_ = true;
}

int Space::AddPart(Collider& collider) {
    // Counting before use makes the first id 1. Ids are not used again, so the map's order is that
    // of adding.
    ++lastPartId_;
    parts_.try_emplace(lastPartId_, lastPartId_, collider);
    return lastPartId_;
}

void Space::RemovePart(int id) {
    const auto found = parts_.find(id);
    if (found == parts_.end()) return;
    Part& part = found->second;
    // What lay on the part did so where it was after the last step, so those bounds are noted even
    // if it has moved since.
    disturbed_.push_back(part.steppedBounds);
    if (part.actor) part.actor->Detach(part);
    parts_.erase(found);
}

Vec3 Space::SpinFrom(const BodyBase& body, Vec3 angularImpulse) {
    const auto found = actors_.find(body.InstanceId());
    if (found == actors_.end()) return {};
    // Colliders may have come, gone or moved since the last step, and the actor must know its
    // present parts before it answers. This neither adds nor erases actors, so `found` stays
    // valid.
    CatchUpWithScene();
    return found->second.SpinFrom(angularImpulse);
}

void Space::WakeAll() {
    for (auto& [id, actor] : actors_) actor.Wake();
}

std::vector<Touch> Space::Step(float seconds) {
    CatchUpWithScene();
    WakeDisturbed();
    // Other parts keep the place where the last step left them, so a move by the game counts as
    // travel in the trigger search.
    for (auto& [id, part] : parts_) {
        // A dynamic body that the game has put somewhere has not come through what lies between.
        if (IsOnDynamicBody(part) || !part.cameFrom) part.cameFrom = part.GetFigure().pose.position;
    }

    std::vector<Touch> touches;
    Solve(seconds, touches);
    WritePoses(1);

    // Writing the poses has moved these parts' objects. A part without an actor has no body above
    // it, so its measure from Fit still holds.
    for (auto& [id, part] : parts_) {
        if (part.actor) part.Measure();
    }
    FindTriggerTouches(parts_, *solver_, rules_, touches);
    // This must follow the trigger search, which takes each part's travel from the old cameFrom.
    for (auto& [id, part] : parts_) {
        part.cameFrom = part.GetFigure().pose.position;
        part.steppedBounds = part.GetBounds();
    }
    return touches;
}

void Space::ShowPoses(float share) {
    for (auto& [id, actor] : actors_) actor.Follow();
    WritePoses(share);
}

void Space::CatchUpWithScene() {
    if (std::exchange(actorsChanged_, false)) {
        actorOfObject_.clear();
        for (auto& [id, actor] : actors_) actorOfObject_.emplace(&actor.GetObject(), &actor);
        // Pose versions do not tell of bodies that came or went, so forgetting them forces a new
        // search for every part.
        for (auto& [id, part] : parts_) part.lookupVersion.reset();
    }
    for (auto& [id, actor] : actors_) actor.Follow();
    for (auto& [id, part] : parts_) {
        FindActor(part);
        Fit(part);
    }
}

void Space::FindActor(Part& part) {
    const std::uint32_t version = part.GetObject().PoseVersion();
    if (std::exchange(part.lookupVersion, version) == version) return;

    Actor* nearest = nullptr;
    // The search starts at the part's own object, so a body there wins over one on a parent.
    for (const Object* object = &part.GetObject(); object && !nearest; object = object->Parent().Get()) {
        const auto found = actorOfObject_.find(object);
        if (found != actorOfObject_.end()) nearest = found->second;
    }
    if (nearest == part.actor) return;
    if (part.actor) part.actor->Detach(part);
    if (nearest) nearest->Attach(part);
}

void Space::Fit(Part& part) {
    part.Measure();
    const Part::Fitting fitting{part.GetFigure(), part.GetCollider().isTrigger, part.GetObject().Layer()};
    if (IsOnDynamicBody(part)) {
        FitToActor(part, fitting);
    } else {
        FitAsObstacle(part, fitting);
    }
}

void Space::FitToActor(Part& part, Part::Fitting fitting) {
    const Pose actorPose = Pose::Of(part.actor->GetObject());
    Figure& figure = fitting.figure;
    // A local pose stays the same while body and part move together, so that costs no rebuild.
    // With the body at x = 10 and the part at 12 it is 2, and still 2 after both move by 5.
    figure.pose = (figure.geometry.IsFlat() ? actorPose.Flattened() : actorPose).ToLocal(figure.pose);
    if (part.fitting && IsSameShape(part, fitting) && IsSamePlace(part, fitting)) return;
    part.fitting = fitting;
    part.obstacle.reset();
    part.actor->Rebuild();
}

void Space::FitAsObstacle(Part& part, const Part::Fitting& fitting) {
    const bool sameShape = part.fitting && IsSameShape(part, fitting);
    if (sameShape && IsSamePlace(part, fitting)) return;
    if (sameShape) {
        part.fitting->figure.pose = fitting.figure.pose;
        if (!part.obstacle) return;
        part.obstacle->Place(fitting.figure.pose);
    } else {
        // The fitting is set first because the solver builds the obstacle from it.
        part.fitting = fitting;
        part.obstacle = fitting.isTrigger ? nullptr : solver_->MakeObstacle(part);
    }
    // Both places count: what lay on the old one may have lost its support, and what rests at the
    // new one may be hit.
    disturbed_.insert(disturbed_.end(), {part.steppedBounds, part.GetBounds()});
}

void Space::WakeDisturbed() {
    // This loop is separate so that an upset body can also wake one with a lower id.
    for (auto& [id, part] : parts_) {
        if (part.actor && part.actor->IsUpset()) disturbed_.push_back(part.steppedBounds);
    }
    for (auto& [id, part] : parts_) {
        if (!part.actor || !part.actor->IsResting()) continue;
        const Bounds reach = part.GetBounds().Grown(kWakingReach);
        const auto isInReach = [&reach](const Bounds& place) { return place.Meets(reach); };
        if (std::ranges::any_of(disturbed_, isInReach)) part.actor->Wake();
    }
    disturbed_.clear();
}

Bounds Space::Sweep(const Actor& actor, float seconds) const {
    std::optional<Bounds> solids;
    for (const Part* part : actor.Parts()) {
        if (part->fitting && !part->fitting->isTrigger)
            solids = solids ? solids->With(part->GetBounds()) : part->GetBounds();
    }
    // This box is inside out, so that an actor without solids is in nobody's reach.
    if (!solids) return {Vec3{std::numeric_limits<float>::max()}, Vec3{std::numeric_limits<float>::lowest()}};
    if (!actor.IsSolved()) return *solids;
    // However the step is sliced, the body gets no farther than its speed and a whole step's worth of
    // its pull carry it, unless it meets something on the way. A turning one also reaches beyond its box
    // by no more than its corners travel.
    const Vec3 run = actor.Velocity() * seconds;
    const Vec3 pull = actor.Acceleration(rules_.gravity) * (seconds * seconds);
    const float corners = glm::length(solids->max - solids->min) / 2;
    // Half the box's diagonal times the angle bounds a corner's path. A diagonal of 2 and a spin
    // of 10 over 0.02 seconds give 1 * 0.2 = 0.2. Past half a turn a corner gets no farther away.
    const float turn = corners * std::min(glm::length(actor.Spin()) * seconds, glm::pi<float>());
    // Run and pull widen the box separately, so opposite ones do not cancel: a body thrown upwards
    // reaches up by its run and down by its pull.
    return {solids->min + glm::min(run, Vec3{0}) + glm::min(pull, Vec3{0}) - turn,
            solids->max + glm::max(run, Vec3{0}) + glm::max(pull, Vec3{0}) + turn};
}

bool Space::HasAnythingInReach(const Actor& mover, float seconds) const {
    const Bounds reach = Sweep(mover, seconds);
    for (const auto& [id, actor] : actors_) {
        if (&actor != &mover && Sweep(actor, seconds).Meets(reach)) return true;
    }
    // Parts with an actor were covered by its sweep above.
    for (const auto& [id, part] : parts_) {
        if (!part.actor && part.fitting && !part.fitting->isTrigger && part.GetBounds().Meets(reach))
            return true;
    }
    return false;
}

void Space::Solve(float seconds, std::vector<Touch>& touches) {
    for (auto& [id, actor] : actors_) actor.BeginStep(*solver_);
    // Cutting the step short, unlike sweeping a body up to its first hit, keeps bounces and grazes true.
    // A body that nothing can meet in this step skips nothing, however fast it goes.
    int slices = 1;
    for (const auto& [id, actor] : actors_) {
        const int needed = actor.SlicesNeeded(rules_.gravity, seconds);
        // The cheap comparison goes first, so the search runs only for an actor that would raise
        // the count. If actors need 2, 3 and 8 slices and the last has nothing in reach, all take
        // 3.
        if (needed > slices && HasAnythingInReach(actor, seconds)) slices = needed;
    }
    for (int slice = 1; slice <= slices; ++slice) {
        for (auto& [id, actor] : actors_) actor.BeginSlice(rules_.gravity);
        const size_t earlier = touches.size();
        solver_->Step(seconds / slices, touches);
        // Only this slice's touches are stamped; earlier ones keep their moment. In the second of
        // four slices it is 0.5.
        for (Touch& touch : std::span(touches).subspan(earlier)) {
            touch.relativeVelocity = VelocityOf(*touch.b) - VelocityOf(*touch.a);
            touch.moment = static_cast<float>(slice) / slices;
        }
        for (auto& [id, actor] : actors_) actor.EndSlice();
    }
    for (auto& [id, actor] : actors_) actor.EndStep(seconds);
}

void Space::WritePoses(float share) {
    // Parents first, or they would carry off a child that is already in its place.
    std::vector<std::pair<int, Actor*>> movers;
    for (auto& [id, actor] : actors_) {
        if (actor.MovesObject()) movers.emplace_back(DepthOf(actor.GetObject()), &actor);
    }
    // A stable sort keeps actors of equal depth in the order of their ids.
    std::ranges::stable_sort(movers, {}, &std::pair<int, Actor*>::first);
    for (const auto& [depth, actor] : movers) actor->Show(share);
}

}  // namespace engine::simulation
