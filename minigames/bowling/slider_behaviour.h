#pragma once

#include "engine/core/object.h"

namespace bowling {

/// The arrow that sways from side to side while it is shown. Where it points at the throw sets the curve.
class SliderBehaviour : public engine::Component {
public:
    static constexpr float maxBalDirectionValue = 0.6f;

    engine::Ref<engine::Object> cursorParent;
    engine::Ref<engine::Object> sliderCursor;
    /// Degrees a second.
    float speed = 0;
    /// The degrees at which it turns back.
    float maxSliderValue = 20;
    /// Its present angle; positive points to the left.
    float zRot = 0;

    /// Positive curves to the right, up to `maxBalDirectionValue`.
    float GetSliderDirection() const { return -zRot / maxSliderValue * maxBalDirectionValue; }

private:
    void OnEnable() override { Run(Sway()); }
    void OnDisable() override;
    engine::Routine Sway();
    void PointAt(float degrees);
};

}  // namespace bowling
