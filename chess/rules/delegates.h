#pragma once

#include <mutex>

#include "engine/core/event.h"

namespace ChessEngine::Delegates {

/// Vetoes and take-overs: every listener gets the same last argument in turn, so the last writer wins.
template <class T>
using ActionRef = engine::Event<T&>;

/// An event that any thread may raise or subscribe to. Listeners run one at a time on the raising thread.
template <class... Args>
class SharedEvent {
public:
    engine::ListenerId Listen(typename engine::Event<Args...>::Handler handler) {
        const std::lock_guard lock(mutex_);
        return event_.Listen(std::move(handler));
    }

    void Remove(engine::ListenerId id) {
        const std::lock_guard lock(mutex_);
        event_.Remove(id);
    }

    void Raise(Args... args) {
        const std::lock_guard lock(mutex_);
        event_.Raise(args...);
    }

private:
    std::recursive_mutex mutex_;
    engine::Event<Args...> event_;
};

}  // namespace ChessEngine::Delegates
