#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "framework/look/widget.h"

namespace look {

/// What the motions have done to an object's pose for the moment, so that it can always be put back.
class Displacement : public engine::Component {
public:
    /// Each replaces the last of its kind. `shape` gives the value for a share of the time, from 0 to 1.
    engine::Tween Swell(float seconds, std::function<float(float)> shape);
    engine::Tween Shift(float seconds, std::function<Vec2(float)> shape);
    /// A further factor of scale, for as long as a finger is on the object.
    void SetSqueeze(float factor);
    void Reset();

private:
    void SetScales(float swell, float squeeze);
    void SetShift(Vec2 shift);

    engine::Tween swelling_;
    engine::Tween shifting_;
    /// Known only while the scale is displaced; otherwise the scale is its owner's to change.
    std::optional<engine::Vec3> restScale_;
    float swell_ = 1;
    float squeeze_ = 1;
    Vec2 shift_;
};

}  // namespace look
