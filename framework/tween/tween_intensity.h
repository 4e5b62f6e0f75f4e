#pragma once

#include "engine/render/sunlight.h"
#include "framework/tween/value_tween.h"

namespace VTools::Tween {

/// Fades the light of its object, and switches it off when next to nothing is left.
class TweenIntensity : public ValueTween<TweenIntensity, float> {
public:
    TweenIntensity() : ValueTween(0, 1) {}

    float Intensity() const { return value(); }

    float value() const override {
        const auto light = GetObject().Get<engine::Sunlight>();
        return light ? light->intensity : 1;
    }

    void SetValue(float intensity) override {
        if (const auto light = GetObject().Get<engine::Sunlight>()) {
            light->intensity = intensity;
            light->SetEnabled(intensity > kFaintest);
        }
    }

private:
    static constexpr float kFaintest = 0.01f;
};

}  // namespace VTools::Tween
