#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/singleton/find_or_create.h"

namespace BlockBuilder {

/// Base of a component `T` of which there is one at a time. A second one destroys its own object.
template <class T>
class Singleton : public engine::Component {
public:
    /// Where the scene has none, one is made on a new object; empty only during a teardown.
    static engine::Ref<T> Instance() {
        if (!instance) instance = framework::FindOrCreate<T>();
        return instance;
    }

    /// The same without making one, for the controllers that come and go with the play window.
    static engine::Ref<T> Current() {
        return instance && !instance->GetObject().IsDoomed() ? instance : engine::Ref<T>{};
    }

protected:
    /// The create step of the one that stays.
    virtual void OnRegistered() {}

private:
    void OnCreate() final {
        if (Current() && instance != this) {
            GetObject().Destroy();
            return;
        }
        instance = static_cast<T*>(this);
        OnRegistered();
    }

    static inline engine::Ref<T> instance;
};

}  // namespace BlockBuilder
