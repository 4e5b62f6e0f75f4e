/*
 * Blends straight from start to end in the space that worldSpace selects, and offers a Begin that
 * sets that space.
 */
#pragma once

#include "framework/tween/moving_tween.h"

namespace VTools::Tween {

/// Moves its object along a straight line.
class TweenPosition : public MovingTween<TweenPosition> {
public:
    using ValueTween::Begin;

    static engine::Ref<TweenPosition> Begin(engine::Ref<engine::Object> go, float duration, engine::Vec3 pos,
                                            bool worldSpace) {
        const engine::Ref<TweenPosition> tween = Tweener::Begin<TweenPosition>(go, duration);
        // Set before AimAt, because value() and SetValue() read it to pick world or local
        // position.
        tween->worldSpace = worldSpace;
        tween->AimAt(pos);
        return tween;
    }

private:
    void OnUpdate(float factor, bool /*isFinished*/) override { SetValue(Blend(from, to, factor)); }
};

}  // namespace VTools::Tween
