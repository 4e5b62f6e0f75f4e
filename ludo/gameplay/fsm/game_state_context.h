#pragma once

#include "ludo/gameplay/fsm/base_context.h"
#include "ludo/gameplay/fsm/table.h"

namespace qo::ludo::fsm {

class GameState;

/// The turn machine. It decides no rule: it passes each event to the present state, which either shows it
/// on the table or ignores it.
class GameStateContext : public BaseContext {
public:
    /// Set before the first state; it outlives the machine's use.
    ITable* _gameManager = nullptr;

    template <class T>
    bool IsIn() const {
        return GetState() && GetState()->GetStateType() == typeid(T);
    }

    void OnTurnStart(StateDataPtr data);
    void OnTurnComplete(StateDataPtr data);
    void OnDiceRoll(StateDataPtr data);
    void OnUndoRoll(StateDataPtr data);
    void OnPawnMove(StateDataPtr data);
    void OnPawnSelectStartEvent(StateDataPtr data);
    void OnRoomResync(StateDataPtr data);
    void OnRoomPaused(StateDataPtr data);
    void OnGameCompleted(StateDataPtr data);
    void OnMasterSwitched(StateDataPtr data);
    void OnTableTimerEnd();

private:
    void Deliver(void (GameState::*handler)(StateDataPtr), StateDataPtr data);
};

}  // namespace qo::ludo::fsm
