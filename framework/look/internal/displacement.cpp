/*
 * Lays temporary scale and shift over an object's pose so that motions can overlap and still be
 * undone. Tweens and the squeeze all write through SetScales and SetShift.
 */
#include "framework/look/internal/displacement.h"

namespace look {

engine::Tween Displacement::Swell(float seconds, std::function<float(float)> shape) {
    swelling_.Stop();
    SetScales(shape(0), squeeze_);
    // Ends on exactly 1 whatever `shape` returns, or SetScales would never let go of the rest
    // scale.
    const auto apply = [this, shape](float share) { SetScales(share < 1 ? shape(share) : 1, squeeze_); };
    return swelling_ = engine::tween::Value(*this, 0, 1, seconds, apply).Unscaled();
}

engine::Tween Displacement::Shift(float seconds, std::function<Vec2(float)> shape) {
    shifting_.Stop();
    const auto apply = [this, shape](float share) { SetShift(share < 1 ? shape(share) : Vec2{}); };
    return shifting_ = engine::tween::Value(*this, 0, 1, seconds, apply).Unscaled();
}

void Displacement::SetSqueeze(float factor) {
    if (factor != squeeze_) SetScales(swell_, factor);
}

void Displacement::Reset() {
    swelling_.Stop();
    shifting_.Stop();
    // The squeeze stays, as a finger may still be down.
    SetScales(1, squeeze_);
    SetShift({});
}

void Displacement::SetScales(float swell, float squeeze) {
    swell_ = swell;
    squeeze_ = squeeze;
    if (!restScale_) restScale_ = GetObject().LocalScale();
    GetObject().SetLocalScale(*restScale_ * swell * squeeze);
    if (swell == 1 && squeeze == 1) restScale_.reset();
}

void Displacement::SetShift(Vec2 shift) {
    // Moves by the difference only, 10 then 4 being a step of -6, so the owner's own moves
    // survive.
    const Vec2 step = shift - std::exchange(shift_, shift);
    GetObject().SetLocalPosition(GetObject().LocalPosition() + engine::Vec3{step, 0});
}

}  // namespace look
