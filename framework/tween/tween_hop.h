#pragma once

#include <cmath>

#include "framework/tween/moving_tween.h"

namespace VTools::Tween {

/// Moves its object along a hop, whose lift grows with how far above the target the last step left it.
class TweenHop : public MovingTween<TweenHop> {
public:
    float curvature = 0.72f;
    /// As last worked out.
    float hopHeight = 0;

    engine::Vec3 position() const { return value(); }
    float HopHeight() { return hopHeight = (value().y - to.y) * curvature; }

private:
    void OnUpdate(float factor, bool /*isFinished*/) override {
        const float lift = std::atan(factor * engine::kPi) * HopHeight();
        SetValue(engine::Lerp(from, to, factor) + engine::kUp * lift);
    }
};

}  // namespace VTools::Tween
