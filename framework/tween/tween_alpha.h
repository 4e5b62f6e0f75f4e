#pragma once

#include "framework/tween/value_tween.h"

namespace VTools::Tween {

/// Drives the opacity of the first of these that its object has: group, label, sprite, image, mesh.
class TweenAlpha : public ValueTween<TweenAlpha, float> {
public:
    TweenAlpha() : ValueTween(1, 1) {}

    float value() const override;
    void SetValue(float alpha) override;

private:
    float* Target() const;

    /// Looked up once.
    mutable std::optional<engine::Ref<engine::Component>> target;
};

}  // namespace VTools::Tween
