#pragma once

#include "engine/core/object.h"

namespace qo::ludo {

/// For a create step: the first `T` becomes `instance` and outlives scenes, and any later one removes its
/// object. True for the first.
template <class T>
bool KeepFirst(T& candidate, engine::Ref<T>& instance) {
    if (instance) {
        candidate.SetEnabled(false);
        candidate.GetObject().Destroy();
        return false;
    }
    instance = candidate;
    candidate.GetObject().KeepAcrossScenes();
    return true;
}

}  // namespace qo::ludo
