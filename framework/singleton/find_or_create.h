#pragma once

#include "engine/core/scene.h"
#include "engine/core/type_name.h"

namespace framework {

/// The first active `T` of the scene, one that is staying before one that is about to be destroyed.
/// Where there is none, a new one on an object named after the class; but none during a teardown.
template <class T>
engine::Ref<T> FindOrCreate() {
    const engine::Refs<T> found = engine::Scene::FindAll<T>();
    for (const engine::Ref<T>& candidate : found) {
        if (!candidate->GetObject().IsDoomed()) return candidate;
    }
    if (!found.empty()) return found.front();
    if (engine::Scene::IsTearingDown()) return {};
    return engine::Object::Create(engine::SimpleTypeName(typeid(T)))->template Add<T>();
}

}  // namespace framework
