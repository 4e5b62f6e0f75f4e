#pragma once

#include <memory>

namespace VTools {

class Context;

/// One way in which a context behaves.
class IState {
public:
    virtual ~IState() = default;
    virtual void Handle(Context& context) = 0;
};

/// Leaves each request to its present state.
class Context {
public:
    std::shared_ptr<IState> State;

    void Request() {
        // A copy, because a state may put its successor in its place.
        if (const std::shared_ptr<IState> present = State) present->Handle(*this);
    }
};

}  // namespace VTools
