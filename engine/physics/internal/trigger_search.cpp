/*
 * Finds what each trigger touches by testing pairs of parts directly, without the solver's
 * contacts. Each part becomes a candidate whose bounds cover its way through the step, which rules
 * out most distant pairs cheaply. The remaining pairs are sampled along their relative travel
 * until the shapes first overlap. Parts must already be fitted and have cameFrom set, as
 * Space::Step sees to.
 */
#include "engine/physics/internal/trigger_search.h"

#include "engine/physics/internal/actor.h"

namespace engine::simulation {
namespace {

// Limits the overlap tests for one pair. A travel of 20 with a stride of 0.1 would take 200
// samples, and gets 128 that lie about 0.16 apart.
constexpr float kMostSamples = 128;

/// A part, and the way that it came in this step if that counts.
struct Candidate {
    Bounds bounds;
    // Zero unless the part's body is continuous; such a part is tested only where it ended.
    Vec3 travel;
    const Part* part;
    const Actor* actor;
    bool isTrigger;
};

Candidate CandidateOf(const Part& part) {
    Vec3 travel{0};
    if (part.actor && part.actor->Traits().continuous)
        travel = part.GetFigure().pose.position - *part.cameFrom;
    if (part.GetFigure().geometry.IsFlat()) travel.z = 0;
    // A box from x = 3 to 4 that travelled by 3 gives bounds from 0 to 4.
    const Bounds swept = part.GetBounds().With(part.GetBounds().Moved(-travel));
    return {swept, travel, &part, part.actor, part.fitting->isTrigger};
}

/// The share of the step after which the two first overlap, if they do.
std::optional<float> MomentOfOverlap(const Candidate& a, const Candidate& b, const Solver& solver) {
    const Figure& still = b.part->GetFigure();
    Figure moving = a.part->GetFigure();
    const Vec3 end = moving.pose.position;
    // Only the difference of the two travels matters, so b stands at its end and a does all the
    // moving.
    const Vec3 travel = a.travel - b.travel;
    const float stride = moving.geometry.InnerRadius() + still.geometry.InnerRadius();
    const float samples = std::clamp(std::ceil(glm::length(travel) / stride), 1.0f, kMostSamples);
    // The start is left out, and the last sample is the end itself. A travel of 3 with a stride of
    // 0.5 gives six samples, the first at 1/6. Without travel there is one, at moment 1.
    for (float sample = 1; sample <= samples; ++sample) {
        const float moment = sample / samples;
        moving.pose.position = end - travel * (1 - moment);
        if (moving.GetBounds().Meets(b.part->GetBounds()) && solver.Overlap(moving, still)) return moment;
    }
    return {};
}

}  // namespace

void FindTriggerTouches(const std::map<int, Part>& parts, const Solver& solver, const Rules& rules,
                        std::vector<Touch>& touches) {
    std::vector<Candidate> candidates;
    candidates.reserve(parts.size());
    for (const auto& [id, part] : parts) candidates.push_back(CandidateOf(part));

    for (const Candidate& trigger : candidates) {
        if (!trigger.isTrigger) continue;
        for (const Candidate& other : candidates) {
            // Two parts of one body, or two without any, do not notice each other.
            if (trigger.actor == other.actor || !trigger.bounds.Meets(other.bounds)) continue;
            // Two triggers meet twice in these loops, and the one with the lower id reports the
            // touch.
            const bool seenAlready = other.isTrigger && other.part->Id() < trigger.part->Id();
            if (seenAlready || !rules.LetMeet(trigger.part->fitting->layer, other.part->fitting->layer))
                continue;
            if (const std::optional<float> moment = MomentOfOverlap(trigger, other, solver)) {
                touches.push_back({.a = trigger.part, .b = other.part, .moment = *moment});
            }
        }
    }
}

}  // namespace engine::simulation
