#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Object;

/// One step of a press, in logical pixels.
struct PointerEvent {
    int touchId = 0;
    Vec2 position;
    Vec2 pressPosition;
    /// Since the frame before.
    Vec2 delta;
    /// The object on which the press began.
    Ref<Object> pressed;
};

/// For components that want presses. The topmost UI graphic that takes taps is hit; where there is none,
/// the nearest collider under the pointer. The press goes to that object or its nearest ancestor with an
/// enabled handler, and stays with it until the release.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the release, if it was over the same object and the press was not given over to a drag above it.
    virtual void OnClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// As PointerHandler, for a press that moves further than a finger trembles.
class DragHandler {
public:
    virtual void OnDragBegin(const PointerEvent&) {}
    /// In each frame in which the pointer moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

}  // namespace engine
