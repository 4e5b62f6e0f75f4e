#pragma once

#include "engine/core/object.h"
#include "engine/core/template.h"
#include "ludo/framework/pool.h"

namespace qo::ludo::common::Pool {

/// A pool of scene objects, which wait inactive under one parent. New ones come from the first template.
class MovraPool : public Pool<engine::Object, engine::Ref<engine::Object>> {
public:
    MovraPool(engine::Template recipe, int maxCapacity, engine::Ref<engine::Object> parent);
    MovraPool(std::vector<engine::Template> recipes, int maxCapacity, engine::Ref<engine::Object> parent);

    void Add(engine::Ref<engine::Object> obj) override;
    void Add(engine::Ref<engine::Component> component);

    /// An active object at the origin of `newParent`: the object itself, or its component `T`.
    template <class T = engine::Object>
    engine::Ref<T> Get(engine::Ref<engine::Object> newParent, bool shouldSearchChildren = false) {
        const engine::Ref<engine::Object> obj = TakeAndPlace(newParent);
        if constexpr (std::is_same_v<T, engine::Object>) {
            return obj;
        } else {
            return shouldSearchChildren ? obj->GetInChildren<T>() : obj->Get<T>();
        }
    }

    /// Destroys the objects that are waiting.
    void Dispose() override;

private:
    engine::Ref<engine::Object> CreateObject() override;
    engine::Ref<engine::Object> TakeAndPlace(engine::Ref<engine::Object> newParent);

    std::vector<engine::Template> templates;
    engine::Ref<engine::Object> _parent;
};

}  // namespace qo::ludo::common::Pool
