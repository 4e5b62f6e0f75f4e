/*
 * Hands out inactive copies of one template for reuse. Nothing marks a copy as taken, so a caller
 * must activate it before the next Take, which would otherwise return the same one.
 */
#include "engine/core/object_pool.h"

namespace engine {

ObjectPool::ObjectPool(Template recipe, Ref<Object> parent, int size, WhenEmpty whenEmpty)
    : parent_(parent), whenEmpty_(whenEmpty) {
    recipe_ = {recipe.name, [build = recipe.build](Ref<Object> copy) {
                   build(copy);
                   copy->SetActive(false);
               }};
    for (int i = 0; i < size; ++i) Grow();
}

Ref<Object> ObjectPool::Take() {
    std::erase_if(copies_, [](const Ref<Object>& copy) { return !copy; });
    for (const Ref<Object>& copy : copies_) {
        // A doomed copy still resolves until its frame ends, so it has to be skipped explicitly.
        if (!copy->IsActive() && !copy->IsDoomed()) return copy;
    }
    return whenEmpty_ == WhenEmpty::Grow ? Grow() : Ref<Object>{};
}

Ref<Object> ObjectPool::Grow() {
    return copies_.emplace_back(Instantiate(recipe_, parent_));
}

}  // namespace engine
