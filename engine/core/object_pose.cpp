/*
 * Derives world poses lazily from local ones. Setters store a local value and mark the subtree
 * stale; WorldMatrix rebuilds on demand, refreshing the parent before it clears its own flag. That
 * order keeps a fresh object's ancestors fresh too, which is what lets InvalidatePose stop at the
 * first stale object.
 */
#include "engine/core/object.h"

namespace engine {

void Object::InvalidatePose() {
    // A stale object's descendants are all stale already.
    if (std::exchange(poseStale_, true)) return;
    for (const auto& child : children_) child->InvalidatePose();
}

void Object::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    InvalidatePose();
}

void Object::SetLocalRotation(Quat rotation) {
    localRotation_ = glm::normalize(rotation);
    InvalidatePose();
}

void Object::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    InvalidatePose();
}

Quat Object::Rotation() const {
    // Multiplied up the tree rather than read from the matrix, whose axes also carry the scale.
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

Vec3 Object::WorldScale() const {
    return parent_ ? parent_->WorldScale() * localScale_ : localScale_;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

const Mat4& Object::WorldMatrix() const {
    if (poseStale_) {
        Mat4 local = glm::mat4_cast(localRotation_);
        for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
        local[3] = Vec4(localPosition_, 1);
        worldMatrix_ = parent_ ? parent_->WorldMatrix() * local : local;
        poseStale_ = false;
        ++poseVersion_;
    }
    return worldMatrix_;
}

// Undoes the steps of WorldMatrix in reverse: position, rotation, scale. For an unrotated root at
// x = 1 with scale 2, local x = 3 is world x = 7, and (7 - 1) / 2 gives 3 again.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
    Vec3 local = glm::conjugate(localRotation_) * (inParent - localPosition_);
    // Along an axis scaled to nothing every point is the origin.
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = localScale_[axis] == 0 ? 0 : local[axis] / localScale_[axis];
    return local;
}

std::uint32_t Object::PoseVersion() const {
    // Refreshes first, or a moved object would still show its old number. Several moves between
    // two reads count as one change.
    WorldMatrix();
    return poseVersion_;
}

}  // namespace engine
