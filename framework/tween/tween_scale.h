#pragma once

#include "framework/tween/value_tween.h"

namespace VTools::Tween {

/// Drives its object's local scale.
class TweenScale : public ValueTween<TweenScale, engine::Vec3> {
public:
    TweenScale() : ValueTween(engine::Vec3{1}, engine::Vec3{1}) {}

    engine::Vec3 value() const override { return GetObject().LocalScale(); }
    void SetValue(engine::Vec3 scale) override { GetObject().SetLocalScale(scale); }

private:
    void OnUpdate(float factor, bool /*isFinished*/) override { SetValue(Blend(from, to, factor)); }
};

}  // namespace VTools::Tween
