#pragma once

#include "engine/core/component.h"

namespace KunaiThrow {

/// Delayed calls that end with the component that they are scheduled on.
class Timer {
public:
    using Task = std::function<void()>;

    /// The component of the latest call.
    static inline engine::Ref<engine::Component> behaviour;

    static void Schedule(engine::Component& owner, float delay, Task task) {
        behaviour = owner;
        owner.After(delay, std::move(task));
    }
};

}  // namespace KunaiThrow
