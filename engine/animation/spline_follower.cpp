/*
 * Adds up the distance travelled and places the object at that point of a shared spline.
 */
#include "engine/animation/spline_follower.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {

void SplineFollower::Follow(std::shared_ptr<const Spline> path) {
    path_ = std::move(path);
    distance_ = 0;
    Place();
}

float SplineFollower::Laps() const {
    return path_ && path_->Length() > 0 ? distance_ / path_->Length() : 0;
}

void SplineFollower::OnFrame() {
    // Not wrapped or stopped at the path's end, so that Laps can count on.
    distance_ += speed * Time::Delta();
    Place();
}

void SplineFollower::Place() {
    if (!path_) return;
    GetObject().SetPosition(path_->PointAt(distance_));
    // Worked out afresh from nose, so it replaces whatever rotation the object had.
    if (nose != Vec3{0}) GetObject().SetRotation(FromToRotation(nose, path_->DirectionAt(distance_)));
}

}  // namespace engine
