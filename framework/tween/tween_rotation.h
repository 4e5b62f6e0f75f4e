#pragma once

#include "framework/tween/value_tween.h"

namespace VTools::Tween {

/// Drives its object's local rotation, as Euler angles.
class TweenRotation : public ValueTween<TweenRotation, engine::Vec3> {
public:
    /// Turns the shortest way, instead of changing each angle by itself.
    bool quaternionLerp = false;

    TweenRotation() : ValueTween({}, {}) {}

    static engine::Ref<TweenRotation> Begin(engine::Ref<engine::Object> go, float duration,
                                            engine::Quat target) {
        return ValueTween::Begin(go, duration, engine::EulerAngles(target));
    }

    engine::Vec3 value() const override { return GetObject().LocalEuler(); }
    void SetValue(engine::Vec3 degrees) override { GetObject().SetLocalEuler(degrees); }

private:
    void OnUpdate(float factor, bool isFinished) override {
        if (!quaternionLerp) return ValueTween::OnUpdate(factor, isFinished);
        GetObject().SetLocalRotation(engine::Slerp(engine::Euler(from), engine::Euler(to), factor));
    }
};

}  // namespace VTools::Tween
