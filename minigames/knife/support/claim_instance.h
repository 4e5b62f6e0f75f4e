#pragma once

#include "engine/core/object.h"

namespace KunaiThrow {

/// Makes `candidate` the one of its kind. If there is one already, destroys its object and returns false.
template <class T>
bool ClaimInstance(engine::Ref<T>& instance, T& candidate) {
    if (instance) {
        candidate.GetObject().Destroy();
        return false;
    }
    instance = candidate;
    return true;
}

}  // namespace KunaiThrow
