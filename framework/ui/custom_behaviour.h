#pragma once

#include "engine/core/object.h"

namespace VFramework {

/// A component with its object, which is also its transform, at hand.
class CustomBehaviour : public engine::Component {
public:
    engine::Ref<engine::Object> cachedTransform() const { return GetObject(); }

protected:
    /// Fills `cache` from this object whenever it is empty.
    template <class T>
    engine::Ref<T> Cached(engine::Ref<T>& cache) const {
        if (!cache) cache = GetObject().Get<T>();
        return cache;
    }
};

}  // namespace VFramework
