#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/input/pointer_handler.h"

namespace engine {

/// Follows each finger from press to release, and tells the handlers that it concerns.
class PointerRouter {
public:
    explicit PointerRouter(std::function<Ref<Object>(Vec2)> pickWorld) : pickWorld_(std::move(pickWorld)) {}

    /// Delivers this frame's input.
    void Route();
    static Ref<Object> LastPressedControl();

private:
    struct Press {
        PointerEvent event;
        /// Empty once the press has been given over to a drag.
        Ref<Object> pointerTarget;
        Ref<Object> dragTarget;
        bool dragging = false;
    };

    Ref<Object> ObjectAt(Vec2 screenPoint) const;
    void Begin(const Touch& touch);
    void Move(Press& press, Vec2 position);
    void End(const Press& press, bool canceled);

    std::function<Ref<Object>(Vec2)> pickWorld_;
    std::vector<Press> presses_;
};

}  // namespace engine
