/*
 * Keeps an event's subscriptions and calls them in the order they were added. Handlers may add and
 * remove subscriptions while the event is being raised: calls run over a copy of the list, and
 * removal marks the shared entry as well as taking it out.
 */
#include "engine/core/event.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

ListenerId EventBase::Add(std::shared_ptr<Subscription> subscription, Handle owner) {
    // Subscriptions that are no longer live are cleared out here, so they do not gather on an
    // event that is never cleared.
    RemoveIf([](const Subscription& old) { return !old.IsLive(); });
    subscription->id = ListenerId{++lastId_};
    subscription->owner = owner;
    return subscriptions_.emplace_back(std::move(subscription))->id;
}

void EventBase::Remove(ListenerId id) {
    RemoveIf([id](const Subscription& subscription) { return subscription.id == id; });
}

void EventBase::Remove(const Tracked& owner) {
    RemoveIf([&owner](const Subscription& subscription) { return subscription.owner == owner.GetHandle(); });
}

void EventBase::Clear() {
    RemoveIf([](const Subscription&) { return true; });
}

bool EventBase::HasListeners() const {
    return std::ranges::any_of(subscriptions_,
                               [](const auto& subscription) { return subscription->IsLive(); });
}

void EventBase::RemoveIf(FunctionRef<bool(const Subscription&)> matches) {
    // Handlers are released only once the list is whole again: what they captured may unsubscribe too.
    std::vector<std::shared_ptr<Subscription>> released;
    for (const auto& subscription : subscriptions_) {
        if (!matches(*subscription)) continue;
        // A raise in progress may still hold this entry in its copy of the list; the mark reaches
        // it there.
        subscription->removed = true;
        released.push_back(subscription);
    }
    std::erase_if(subscriptions_, [](const auto& subscription) { return subscription->removed; });
}

void EventBase::Dispatch(FunctionRef<void(Subscription&)> call) const {
    // Copies the pointers, which also keeps a handler alive while it removes itself. One added
    // during the raise is first called at the next.
    const auto snapshot = subscriptions_;
    for (const auto& subscription : snapshot) {
        // Asked right before each call, since an earlier handler may have changed the answer.
        if (subscription->IsLive()) Log::Guard([&] { call(*subscription); });
    }
}

}  // namespace engine
