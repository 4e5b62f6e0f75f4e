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
    /// Glides towards the end, or with a negative distance towards the start.
    void ScrollBy(float distance);
    /// Puts the content where it belongs. It happens by itself before each frame is shown.
    void PlaceContent();

private:
    void OnAttach() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

    /// How much longer the content is than the box.
    float Range() const;
    /// How far it has been pulled past the start (negative) or the end.
    float Overshoot() const;

    float scrolled_ = 0;
    float scrolledFrameBefore_ = 0;
    float pixelsPerSecond_ = 0;
    std::optional<int> draggingTouch_;
};

}  // namespace engine
