#pragma once

#include "ludo/gameplay/fsm/game_state_context.h"

// The states of a turn. What a state overrides is its row of the transition table.
namespace qo::ludo::fsm {

/// Base of the turn machine's states. It ignores the steps of a turn, and follows a pause, a resync, a change
/// of master and the end of the game.
class GameState : public BaseState {
public:
    virtual void OnTurnStart(StateDataPtr) {}
    virtual void OnTurnComplete(StateDataPtr) {}
    virtual void OnDiceRoll(StateDataPtr) {}
    virtual void OnUndoRoll(StateDataPtr) {}
    virtual void OnPawnMove(StateDataPtr) {}
    virtual void OnPawnSelectStartEvent(StateDataPtr) {}
    virtual void OnRoomResync(StateDataPtr data);
    virtual void OnMasterSwitchResync(StateDataPtr data);
    virtual void OnRoomPaused(StateDataPtr data);
    virtual void OnGameCompleted(StateDataPtr data);
    virtual void OnTableTimerEnd() {}

    void OnEnd() override { _cachedGameState.reset(); }
    void Dispose() override {}

protected:
    ITable& Table() const;
    /// Reports the state that was entered, unless its own action has already led on to another.
    void SetGameState(gameplay::GameState state);
    void ReportEntry(gameplay::GameState state, int playerId);
    /// Logs the entry. Empty, with an error for another kind of record, unless `data` is a `Record`.
    template <class Record>
    std::shared_ptr<Record> Begin(const StateDataPtr& data);

    template <class Next>
    void Enter(StateDataPtr data) {
        _context->ChangeState<Next>(std::move(data));
    }

    /// An event that came too early, and the state that it leads to.
    std::optional<std::pair<gameplay::GameState, StateDataPtr>> _cachedGameState;
};

/// Before the first turn.
class GameStartState : public GameState {
public:
    void OnStart(StateDataPtr data) override;
    void OnTurnStart(StateDataPtr data) override;
};

/// A seat may roll.
class TurnStartState : public GameState {
public:
    void OnStart(StateDataPtr data) override;
    void OnTurnComplete(StateDataPtr data) override;
    void OnDiceRoll(StateDataPtr data) override;
    void OnPawnSelectStartEvent(StateDataPtr data) override;
};

/// The dice tumbles.
class DiceRollState : public GameState {
public:
    void OnStart(StateDataPtr data) override;
    void OnEnd() override;
    void OnTurnStart(StateDataPtr data) override;
    void OnTurnComplete(StateDataPtr data) override;
    void OnUndoRoll(StateDataPtr data) override;
    void OnPawnMove(StateDataPtr data) override;
    void OnPawnSelectStartEvent(StateDataPtr data) override;

private:
    std::shared_ptr<gameplay::DiceRollData> stateData;
};

/// A seat chooses a pawn.
class PawnSelectState : public GameState {
public:
    void OnStart(StateDataPtr data) override;
    void OnTurnComplete(StateDataPtr data) override;
    void OnUndoRoll(StateDataPtr data) override;
    void OnPawnMove(StateDataPtr data) override;
};

/// A pawn walks.
class PawnMoveState : public GameState {
public:
    void OnStart(StateDataPtr data) override;
    void OnTurnStart(StateDataPtr data) override;
    void OnTurnComplete(StateDataPtr data) override;
};

/// Between two players' turns.
class TurnCompleteState : public GameState {
public:
    void OnStart(StateDataPtr data) override;
    void OnTurnStart(StateDataPtr data) override;
};

/// The end, which nothing leaves.
class GameCompleteState : public GameState {
public:
    void OnStart(StateDataPtr data) override;
    void OnRoomResync(StateDataPtr) override {}
    void OnMasterSwitchResync(StateDataPtr) override {}
    void OnRoomPaused(StateDataPtr) override {}
    void OnGameCompleted(StateDataPtr) override {}
};

/// The table stands still until a resync.
class IdleState : public GameState {
public:
    IdleState() = default;
    explicit IdleState(BaseContext* context) { SetContext(context); }

    void OnStart(StateDataPtr data) override;
};

}  // namespace qo::ludo::fsm
