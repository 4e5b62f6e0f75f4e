#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace engine {

/// A value chosen, or just shown, along the width of a box.
class Slider : public Control, public DragHandler {
public:
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    /// Both optional. The knob travels the width of its own parent.
    Ref<Image> fill;
    Ref<Box> knob;

    /// Raised for every change, by a drag or by SetValue.
    Event<float> Changed;

    float Value() const;
    void SetValue(float value);

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }
    void OnEnable() override { Show(); }
    void OnLateFrame() override { Show(); }
    void MoveTo(Vec2 screenPoint);
    void Show();

    float value_ = 0;
};

}  // namespace engine
