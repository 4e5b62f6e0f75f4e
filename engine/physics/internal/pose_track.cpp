/*
 * Shows an object between its last two stepped poses and carries outside changes over into both.
 * Show writes a pose and Remember records what the object then reads back; Follow compares the
 * object with that record, so it has to run before the next Show overwrites such a change.
 */
#include "engine/physics/internal/pose_track.h"

namespace engine::simulation {

void PoseTrack::Reset() {
    Remember();
    previous_ = current_ = target_ = shown_;
}

bool PoseTrack::Follow() {
    if (object_.PoseVersion() == shownVersion_) return false;
    const bool sameParent = object_.Parent() == shownParent_;
    // If the parent and the local value are the same, an ancestor has carried the object along.
    // Both poses then move with it, and the interpolation goes on unbroken.
    const bool shifted = FollowPosition(sameParent && object_.LocalPosition() == shownLocal_.position);
    const bool turned = FollowRotation(sameParent && object_.LocalRotation() == shownLocal_.rotation);
    Remember();
    target_ = shown_;
    return shifted || turned;
}

bool PoseTrack::FollowPosition(bool carried) {
    const Vec3 position = object_.Position();
    const Vec3 shift = position - shown_.position;
    if (carried) {
        previous_.position += shift;
        current_.position += shift;
        return shift != Vec3{0};
    }
    // Axis by axis: a game that clamps x writes back the interpolated y, which must not slow a fall.
    const glm::bvec3 changed = glm::greaterThan(glm::abs(shift), Vec3{RoundingAt(position)});
    // A changed axis gets the same value in both poses, which ends its interpolation; the other
    // axes keep theirs.
    previous_.position = glm::mix(previous_.position, position, changed);
    current_.position = glm::mix(current_.position, position, changed);
    return glm::any(changed);
}

bool PoseTrack::FollowRotation(bool carried) {
    const Quat rotation = object_.Rotation();
    if (AreAlike(rotation, shown_.rotation)) return false;
    const Quat turn = rotation * glm::conjugate(shown_.rotation);
    previous_.rotation = carried ? glm::normalize(turn * previous_.rotation) : rotation;
    current_.rotation = carried ? glm::normalize(turn * current_.rotation) : rotation;
    return true;
}

void PoseTrack::Show(float share) {
    Pose target = current_;
    if (share < 1 && previous_ != current_) {
        target = {Lerp(previous_.position, current_.position, share),
                  Slerp(previous_.rotation, current_.rotation, share)};
    }
    // Compares what was asked for, not what was read back, as rounding in the parents may make
    // these differ.
    if (target == target_ && object_.PoseVersion() == shownVersion_) return;
    target_ = target;
    object_.SetPosition(target.position);
    object_.SetRotation(target.rotation);
    Remember();
}

void PoseTrack::Remember() {
    shown_ = Pose::Of(object_);
    shownLocal_ = {object_.LocalPosition(), object_.LocalRotation()};
    shownParent_ = object_.Parent();
    shownVersion_ = object_.PoseVersion();
}

}  // namespace engine::simulation
