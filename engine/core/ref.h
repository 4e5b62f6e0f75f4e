#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Tracked;

/// Names one Tracked for as long as it lives, and nothing afterwards. Generation 0 names nothing.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    inline Tracked* Resolve() const;
    bool operator==(const Handle&) const = default;
};

/// Base of whatever a Ref can point at or that can own subscriptions, requests and delayed calls:
/// objects, components, and any plain class that wants the same safety. Main thread only.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Handle GetHandle() const { return handle_; }
    /// A number that no other Tracked of this process has had.
    int InstanceId() const { return instanceId_; }

protected:
    /// Empties every Ref to this and ends all that it owns, ahead of the destructor.
    void Retire();

private:
    friend struct Handle;
    friend class World;
    struct Slot {
        Tracked* target;
        std::uint32_t generation;
    };
    static Slot* slots;

    Handle handle_;
    int instanceId_;
};

inline Tracked* Handle::Resolve() const {
    if (generation == 0) return nullptr;
    const Tracked::Slot& slot = Tracked::slots[index];
    return slot.generation == generation ? slot.target : nullptr;
}

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A reference that owns nothing and reads as empty once its target is destroyed.
/// Using an empty one throws. `T` may be incomplete until the Ref is made from it or used.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? target->GetHandle() : Handle{}) {}
    Ref(T& target) : handle_(target.GetHandle()) {}
    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Ref(const Ref<Derived>& other)
        : handle_(other.GetHandle()) {}

    /// The target, or null.
    T* Get() const { return static_cast<T*>(handle_.Resolve()); }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyRef(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return handle_.Resolve() != nullptr; }

    /// The target as a `Derived`; empty when it is not one.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    Handle GetHandle() const { return handle_; }

    /// All empty Refs are equal.
    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return handle_.Resolve() == other.GetHandle().Resolve();
    }
    bool operator==(const Tracked* other) const { return handle_.Resolve() == other; }

private:
    Handle handle_;
};

template <class T>
using Refs = std::vector<Ref<T>>;

}  // namespace engine
