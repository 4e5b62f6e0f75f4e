#pragma once

#include "engine/core/object_pool.h"

namespace SpaceShooter {

/// Places a free copy of the pool and activates it. Empty when the pool has none.
inline engine::Ref<engine::Object> Spawn(engine::ObjectPool& pool, engine::Vec3 position,
                                         engine::Quat rotation = {}) {
    const engine::Ref<engine::Object> copy = pool.Take();
    if (!copy) return {};
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    copy->SetActive(true);
    return copy;
}

}  // namespace SpaceShooter
