#pragma once

#include "engine/core/color.h"
#include "framework/tween/value_tween.h"

namespace VTools::Tween {

/// Drives the colour of the first of these that its object has: image, label, sprite, mesh, light, or an
/// image among its children.
class TweenColor : public ValueTween<TweenColor, engine::Color> {
public:
    TweenColor() : ValueTween(engine::kWhite, engine::kWhite) {}

    engine::Color value() const override;
    void SetValue(engine::Color color) override;

private:
    engine::Color* Target() const;

    /// Looked up once.
    mutable std::optional<engine::Ref<engine::Component>> target;
};

}  // namespace VTools::Tween
