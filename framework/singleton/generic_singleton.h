#pragma once

#include "framework/singleton/find_or_create.h"

namespace Singleton {

/// Base of a component `T` that is found or created on demand, and whose later copies remove themselves.
template <class T>
class GenericSingleton : public engine::Component {
public:
    bool keepAcrossScenes = false;

    static engine::Ref<T> Instance() {
        if (!instance) instance = framework::FindOrCreate<T>();
        return instance;
    }

protected:
    void OnCreate() override {
        // An earlier create step may have asked for Instance and so found this very component.
        if (instance && instance != this) {
            GetObject().Destroy();
        } else if (keepAcrossScenes) {
            GetObject().KeepAcrossScenes();
        }
    }

private:
    static inline engine::Ref<T> instance;
};

}  // namespace Singleton
