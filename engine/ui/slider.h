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
    /// Both optional.
    Ref<Image> fill;
    Ref<Box> knob;

    /// Raised for every change, by a drag or by SetValue.
    Event<float> Changed;

    float Value() const;
    void SetValue(float value);
};

}  // namespace engine
