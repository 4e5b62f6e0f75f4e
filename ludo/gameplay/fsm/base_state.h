#pragma once

#include <typeinfo>

#include "ludo/gameplay/rules/records.h"

namespace qo::ludo::fsm {

class BaseContext;

/// One state of a machine.
class IState {
public:
    virtual ~IState() = default;
    virtual const std::type_info& GetStateType() const = 0;
};

/// A state that its context keeps in a pool, and so may start many times.
class BaseState : public IState {
public:
    const std::type_info& GetStateType() const override { return typeid(*this); }
    virtual void OnUpdate() {}
    /// May itself change the state.
    virtual void OnStart(StateDataPtr data);
    virtual void OnEnd() {}
    virtual void Dispose() = 0;

    void SetContext(BaseContext* context) {
        if (context) _context = context;
    }

protected:
    BaseContext* _context = nullptr;
};

}  // namespace qo::ludo::fsm
