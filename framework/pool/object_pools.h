/*
 * Keeps two lists of references, one for what is lent and one for what is waiting, and moves
 * entries between them. GetObject takes the front of the waiting list and instantiates the
 * template only when that list is empty. Releases put entries at the back of it. Transfer makes
 * each of these moves, so that the list and the parent change together.
 */
#pragma once

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/template.h"

namespace VTools::ObjectPool {

/// Lends components of the type `T` and takes them back.
template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    virtual engine::Ref<T> GetObject() = 0;
    virtual void ReleaseObject(engine::Ref<T> pooledObject) = 0;
    virtual void ReleaseAllObjects() = 0;
};

/// Copies of a template, lent again in the order they came back. It moves them between two optional
/// parents, and leaves their active flags alone.
template <class T>
class ObjectPools : public IPool<T> {
public:
    using Condition = engine::FunctionRef<bool(const T&)>;

    ObjectPools(engine::Template pattern, engine::Ref<engine::Object> whileLent,
                engine::Ref<engine::Object> whileReleased)
        : recipe(std::move(pattern)), objectParent(whileLent), releasedParent(whileReleased) {}

    engine::Ref<T> GetObject() override {
        // Waiting entries that have gone empty are dropped first, so that none of them is lent.
        std::erase(inactiveObjects, engine::Ref<T>{});
        if (inactiveObjects.empty())
            inactiveObjects.push_back(engine::Instantiate(recipe)->template Get<T>());
        const engine::Ref<T> taken = inactiveObjects.front();
        Transfer(taken, inactiveObjects, activeObjects, objectParent);
        return taken;
    }

    void ReleaseObject(engine::Ref<T> pooledObject) override {
        // A second release of the same object would otherwise list it twice, and two callers could
        // be lent it at once.
        if (std::ranges::count(inactiveObjects, pooledObject) > 0) return;
        Transfer(pooledObject, activeObjects, inactiveObjects, releasedParent);
    }

    void ReleaseAllObjects() override {
        while (!activeObjects.empty())
            Transfer(activeObjects.front(), activeObjects, inactiveObjects, releasedParent);
    }

    engine::Ref<T> FindActiveObject(Condition condition) const { return Find(activeObjects, condition); }
    engine::Ref<T> FindInactiveObject(Condition condition) const { return Find(inactiveObjects, condition); }
    int ActiveObjectCount() const { return static_cast<int>(activeObjects.size()); }
    int InactiveObjectCount() const { return static_cast<int>(inactiveObjects.size()); }

private:
    // Takes `pooled` by value, because ReleaseAllObjects passes an element of the very list that
    // is erased from.
    static void Transfer(engine::Ref<T> pooled, engine::Refs<T>& from, engine::Refs<T>& to,
                         engine::Ref<engine::Object> parent) {
        std::erase(from, pooled);
        // An empty reference leaves `from` but does not enter `to`, so the loop in
        // ReleaseAllObjects still shrinks its list on each pass.
        if (!pooled) return;
        to.push_back(pooled);
        if (parent) pooled->GetObject().SetParent(parent, engine::Keep::LocalPose);
    }

    static engine::Ref<T> Find(const engine::Refs<T>& list, Condition condition) {
        for (const engine::Ref<T>& pooled : list) {
            if (pooled && condition(*pooled)) return pooled;
        }
        return {};
    }

    engine::Template recipe;
    engine::Ref<engine::Object> objectParent;
    engine::Ref<engine::Object> releasedParent;
    engine::Refs<T> activeObjects;
    engine::Refs<T> inactiveObjects;
};

}  // namespace VTools::ObjectPool
