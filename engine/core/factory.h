#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Constructs subclasses of `Base` by their class name, passing `Args` to the constructor.
template <class Base, class... Args>
class Factory {
public:
    template <class Derived>
    Factory& Register(std::string className) {
        entries_.push_back({std::move(className), [](Args... args) -> std::unique_ptr<Base> {
                                return std::make_unique<Derived>(std::forward<Args>(args)...);
                            }});
        return *this;
    }

    /// Null for an unknown name.
    std::unique_ptr<Base> Create(std::string_view className, Args... args) const {
        for (const Entry& entry : entries_) {
            if (entry.className == className) return entry.construct(std::forward<Args>(args)...);
        }
        return nullptr;
    }

    /// In the order they were registered.
    std::vector<std::string> ClassNames() const {
        std::vector<std::string> names;
        for (const Entry& entry : entries_) names.push_back(entry.className);
        return names;
    }

private:
    struct Entry {
        std::string className;
        std::unique_ptr<Base> (*construct)(Args...);
    };

    std::vector<Entry> entries_;
};

}  // namespace engine
