#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/ref.h"

namespace engine {

/// Names one subscription within its event.
enum class ListenerId { None };

/// What all events share, whatever they carry.
class EventBase {
public:
    EventBase() = default;
    ~EventBase() { Clear(); }
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    EventBase(EventBase&&) = default;

    void Remove(ListenerId id);
    /// Removes every subscription that `owner` has to this event.
    void Remove(const Tracked& owner);
    void Clear();
    bool HasListeners() const;

protected:
    struct Subscription {
        ListenerId id = ListenerId::None;
        Handle owner;
        bool removed = false;

        bool IsLive() const { return !removed && (owner == Handle{} || owner.Resolve()); }
    };

    ListenerId Add(std::shared_ptr<Subscription> subscription, Handle owner);
    void Dispatch(FunctionRef<void(Subscription&)> call) const;

private:
    void RemoveIf(FunctionRef<bool(const Subscription&)> matches);

    std::vector<std::shared_ptr<Subscription>> subscriptions_;
    int lastId_ = 0;
};

/// Calls its listeners at once, in the order they subscribed. A listener may do anything: one added
/// meanwhile waits for the next time, one removed meanwhile is skipped, an exception is logged, and
/// the event itself may be destroyed. An event without owned listeners can live on any one thread.
template <class... Args>
class Event : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    /// Subscribes until `owner` is destroyed.
    ListenerId Listen(const Tracked& owner, Handler handler) {
        return Add(Bind(std::move(handler)), owner.GetHandle());
    }

    /// Subscribes a method of `owner` until `owner` is destroyed.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> ListenerId Listen(Owner& owner, Method method) {
        return Listen(owner, Handler([&owner, method](Args... args) { (owner.*method)(args...); }));
    }

    /// Subscribes until removed. For handlers that capture nothing that could end before the event does.
    ListenerId Listen(Handler handler) { return Add(Bind(std::move(handler)), {}); }

    void Raise(Args... args) const {
        Dispatch([&](Subscription& subscription) { static_cast<Bound&>(subscription).handler(args...); });
    }

private:
    struct Bound : Subscription {
        Handler handler;
    };

    static std::shared_ptr<Bound> Bind(Handler handler) {
        auto bound = std::make_shared<Bound>();
        bound->handler = std::move(handler);
        return bound;
    }
};

}  // namespace engine
