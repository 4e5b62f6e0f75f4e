#pragma once

#include "engine/core/template.h"

namespace engine {

/// Copies of one template that are used again instead of destroyed. A copy is free while it is inactive.
class ObjectPool {
public:
    enum class WhenEmpty { Grow, Refuse };

    ObjectPool() = default;
    ObjectPool(Template recipe, Ref<Object> parent, int size, WhenEmpty whenEmpty = WhenEmpty::Grow);

    /// A free copy, still inactive so that it can be placed first; empty if the pool refuses to grow.
    Ref<Object> Take();
    const Refs<Object>& All() const { return copies_; }

private:
    Ref<Object> Grow();

    Template recipe_;
    Ref<Object> parent_;
    WhenEmpty whenEmpty_ = WhenEmpty::Refuse;
    Refs<Object> copies_;
};

}  // namespace engine
