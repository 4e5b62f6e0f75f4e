#pragma once

#include <map>
#include <typeindex>

#include "engine/core/scene.h"

namespace qo::ludo::common {

/// Finds a scene's component of some type once, and remembers it.
class ManagerFactory {
public:
    /// Empty when the scene has none.
    template <class T>
    static engine::Ref<T> Get() {
        engine::Ref<engine::Component>& manager = _managers[typeid(T)];
        if (!manager) manager = engine::Scene::Find<T>();
        return manager.template As<T>();
    }

    static void Refresh() { _managers.clear(); }

private:
    static inline std::map<std::type_index, engine::Ref<engine::Component>> _managers;
};

}  // namespace qo::ludo::common
