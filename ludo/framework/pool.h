#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace qo::ludo::common::Pool {

/// Keeps objects of the class `T` or its subclasses for another use, and makes new ones when it has none.
template <class T, class Holder = std::unique_ptr<T>>
class Pool {
public:
    /// The capacity is no limit.
    explicit Pool(int maxCapacity) { _pool.reserve(static_cast<size_t>(maxCapacity)); }
    virtual ~Pool() = default;

    /// A disposed pool takes nothing until the next Get.
    virtual void Add(Holder obj) {
        if (obj && !disposed) _pool.push_back(std::move(obj));
    }

    /// The one that was added last.
    Holder Get() {
        disposed = false;
        std::erase_if(_pool, [](const Holder& obj) { return !obj; });
        return _pool.empty() ? CreateObject() : Take(_pool.end() - 1);
    }

    /// The oldest one whose class is exactly `Exact`.
    template <class Exact>
    std::unique_ptr<Exact> Get() {
        disposed = false;
        for (auto place = _pool.begin(); place != _pool.end(); ++place) {
            const T& obj = **place;
            if (typeid(obj) == typeid(Exact))
                return std::unique_ptr<Exact>(static_cast<Exact*>(Take(place).release()));
        }
        return std::make_unique<Exact>();
    }

    virtual void Dispose() {
        _pool.clear();
        disposed = true;
    }

protected:
    /// Empty for a `T` that cannot simply be constructed.
    virtual Holder CreateObject() {
        if constexpr (std::is_default_constructible_v<T>) return std::make_unique<T>();
        return {};
    }

    std::vector<Holder> _pool;

private:
    Holder Take(typename std::vector<Holder>::iterator place) {
        Holder obj = std::move(*place);
        _pool.erase(place);
        return obj;
    }

    bool disposed = false;
};

}  // namespace qo::ludo::common::Pool
