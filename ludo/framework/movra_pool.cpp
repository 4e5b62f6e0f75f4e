/*
 * Wraps the base pool's storage with what scene objects need: they are deactivated and moved under
 * _parent on the way in, and reparented, reset and activated on the way out.
 */
#include "ludo/framework/movra_pool.h"

namespace qo::ludo::common::Pool {

using engine::Object;
using engine::Ref;

MovraPool::MovraPool(engine::Template recipe, int maxCapacity, Ref<Object> parent)
    : MovraPool(std::vector{std::move(recipe)}, maxCapacity, parent) {}

MovraPool::MovraPool(std::vector<engine::Template> recipes, int maxCapacity, Ref<Object> parent)
    : Pool(maxCapacity), templates(std::move(recipes)), _parent(parent) {}

void MovraPool::Add(Ref<Object> obj) {
    if (!obj) return;
    obj->SetActive(false);
    obj->SetParent(_parent);
    Pool::Add(obj);
}

void MovraPool::Add(Ref<engine::Component> component) {
    if (component) Add(component->GetObject());
}

void MovraPool::Dispose() {
    for (const Ref<Object>& obj : _pool) {
        if (obj) obj->Destroy();
    }
    // The objects are destroyed first, while _pool still lists them.
    Pool::Dispose();
}

Ref<Object> MovraPool::CreateObject() {
    return engine::Instantiate(templates.at(0));
}

Ref<Object> MovraPool::TakeAndPlace(Ref<Object> newParent) {
    const Ref<Object> obj = Pool::Get();
    obj->SetParent(newParent);
    // Scale and position are relative to the parent, so they are set after it, and activation
    // comes last so the object wakes in place.
    obj->SetLocalScale(1);
    obj->SetLocalPosition({});
    obj->SetActive(true);
    return obj;
}

}  // namespace qo::ludo::common::Pool
