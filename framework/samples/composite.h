#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace VTools {

/// A leaf or a branch of a tree.
class IComponent {
public:
    virtual ~IComponent() = default;
    virtual void Operation() = 0;
};

/// A branch, which passes the operation to its children in order.
class Composite : public IComponent {
public:
    void Add(std::shared_ptr<IComponent> child) { children.push_back(std::move(child)); }

    void Remove(const std::shared_ptr<IComponent>& child) {
        if (const auto first = std::ranges::find(children, child); first != children.end())
            children.erase(first);
    }

    void Operation() override {
        for (const auto& child : std::vector(children)) child->Operation();
    }

private:
    std::vector<std::shared_ptr<IComponent>> children;
};

}  // namespace VTools
