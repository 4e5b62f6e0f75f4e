#pragma once

#include <utility>

#include "engine/core/scene.h"

namespace engine {

/// A static variable that every scene load puts back to its first value, so that nothing of one match
/// reaches the next: `static inline SceneStatic<int> lives{3};`, then `*lives -= 1`.
template <class T>
class SceneStatic {
public:
    explicit SceneStatic(T initial = {}) : initial_(initial), value_(std::move(initial)) {}

    T& operator*() {
        if (std::exchange(serial_, Scene::Serial()) != Scene::Serial()) value_ = initial_;
        return value_;
    }
    T* operator->() { return &**this; }

private:
    T initial_;
    T value_;
    int serial_ = 0;
};

}  // namespace engine
