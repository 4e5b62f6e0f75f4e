#pragma once

#include "framework/singleton/find_or_create.h"

namespace VTools::Singleton {

/// Base of a component `T` of which the scene has one, found or created when it is first asked for.
template <class T>
class AutoSingletonManager : public engine::Component {
public:
    /// Empty only during a teardown. Not for scene builders: what they have placed cannot be found yet.
    static engine::Ref<T> Instance() {
        if (!_instance) InitInstance(/*shouldInitManager=*/true);
        return _instance;
    }

    static void InitInstance(bool shouldInitManager) {
        _instance = framework::FindOrCreate<T>();
        AutoSingletonManager* manager = _instance.Get();
        if (manager && shouldInitManager) manager->InitManager();
    }

protected:
    /// Runs when Instance had to look for the singleton; never for one that registered itself first.
    virtual void InitManager() {}
    /// An override that does not call this leaves the singleton unregistered until Instance is read.
    void OnCreate() override { InitInstance(/*shouldInitManager=*/false); }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace VTools::Singleton
