#pragma once

#include "engine/ui/box.h"
#include "engine/ui/control.h"

namespace engine {

/// Lets a content larger than its box be dragged, flung and wheeled through it. It masks what lies outside.
class ScrollView : public Control, public DragHandler {
public:
    /// A child.
    Ref<Box> content;
    bool horizontal = false;

    /// 0 shows the content's start (top or left), 1 its end.
    float Position() const;
    void SetPosition(float position);
};

}  // namespace engine
