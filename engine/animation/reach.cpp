/*
 * Solves a limb of two bones: it finds where the elbow must lie, aims the upper bone at that point
 * and the lower one at the target, then blends from the old pose.
 */
#include "engine/animation/reach.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

void Aim(Object& joint, Vec3 from, Vec3 to) {
    joint.SetRotation(FromToRotation(from - joint.Position(), to - joint.Position()) * joint.Rotation());
}

}  // namespace

void Reach(Object& tip, Vec3 target, Vec3 bendHint, float weight) {
    Object& elbow = *tip.Parent();
    Object& shoulder = *elbow.Parent();
    const Vec3 root = shoulder.Position();
    const Vec3 toward = Normalized(target - root);
    const float upper = glm::distance(root, elbow.Position());
    const float lower = glm::distance(elbow.Position(), tip.Position());
    if (weight <= 0 || toward == Vec3{}) return;

    // Keeps the three lengths a possible triangle: a target out of reach straightens the limb, one
    // too close folds it.
    const float span = std::clamp(glm::distance(root, target), std::abs(upper - lower), upper + lower);
    if (span <= 0) return;
    // The law of cosines gives how far along the line to the target the elbow lies.
    const float along = (upper * upper - lower * lower + span * span) / (2 * span);
    // With bones of 3 and 4 and a span of 5, along is 1.8 and aside 2.4. The max guards the root
    // against rounding when the limb is straight.
    const float aside = std::sqrt(std::max(0.0f, upper * upper - along * along));
    const Vec3 bend = Normalized(bendHint - toward * glm::dot(bendHint, toward));

    const Quat shoulderBefore = shoulder.LocalRotation();
    const Quat elbowBefore = elbow.LocalRotation();
    // The shoulder goes first, because turning it carries the elbow and tip whose positions the
    // next call reads.
    Aim(shoulder, elbow.Position(), root + toward * along + bend * aside);
    Aim(elbow, tip.Position(), root + toward * span);
    shoulder.SetLocalRotation(Slerp(shoulderBefore, shoulder.LocalRotation(), weight));
    elbow.SetLocalRotation(Slerp(elbowBefore, elbow.LocalRotation(), weight));
}

}  // namespace engine
