#pragma once

#include "engine/core/ref.h"
#include "ludo/framework/pool.h"
#include "ludo/gameplay/fsm/base_state.h"

namespace qo::ludo::fsm {

/// Something that is in one state at a time.
class IStateContext : public engine::Tracked {
public:
    /// Null before the first state and after Dispose.
    virtual IState* GetState() const = 0;
    virtual void OnFrame() = 0;
    virtual void Dispose() = 0;
};

/// Owns the present state, and keeps the ended ones for another use. An ended state thus stays alive, which
/// lets a state change the state from inside its own handlers.
class BaseContext : public IStateContext {
public:
    IState* GetState() const override { return _currentState.get(); }
    bool IsCurrentStateNull() const;
    void OnFrame() override;
    void Dispose() override;

    template <class T>
    void ChangeState(StateDataPtr data = nullptr) {
        EndCurrentState();
        _currentState = _statePool.Get<T>();
        _currentState->SetContext(this);
        _currentState->OnStart(std::move(data));
    }

private:
    static constexpr int kPoolCapacity = 8;

    void EndCurrentState();

    std::unique_ptr<BaseState> _currentState;
    common::Pool::Pool<BaseState> _statePool{kPoolCapacity};
};

}  // namespace qo::ludo::fsm
