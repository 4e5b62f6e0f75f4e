#pragma once

#include "engine/core/object.h"

namespace KUVSDK {

/// Base of a component `T` that is reached through a static; the one created last is the one.
template <class T>
class BuilderClass : public engine::Component {
public:
    static inline engine::Ref<T> instance;

    static engine::Ref<T> Create() { return instance; }

protected:
    void OnCreate() override { instance = GetObject().template Get<T>(); }
};

/// The same, but the one created first is the one, and a later one destroys its object.
template <class T>
class Singletone : public engine::Component {
public:
    static engine::Ref<T> Instance() { return _instance; }

protected:
    void OnCreate() override {
        if (_instance) {
            GetObject().Destroy();
        } else {
            _instance = GetObject().template Get<T>();
        }
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace KUVSDK
