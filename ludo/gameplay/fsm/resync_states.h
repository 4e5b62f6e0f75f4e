#pragma once

#include "ludo/gameplay/fsm/turn_states.h"

namespace qo::ludo::fsm {

/// Base of the states that pick a game up from a snapshot. Any step of a turn may follow them.
class BaseResyncState : public GameState {
public:
    void OnStart(StateDataPtr data) override;
    void OnEnd() override;
    void OnTurnStart(StateDataPtr data) override { Enter<TurnStartState>(data); }
    void OnTurnComplete(StateDataPtr data) override { Enter<TurnCompleteState>(data); }
    void OnDiceRoll(StateDataPtr data) override { Enter<DiceRollState>(data); }
    void OnUndoRoll(StateDataPtr data) override { Enter<DiceRollState>(data); }
    void OnPawnMove(StateDataPtr data) override { Enter<PawnMoveState>(data); }
    void OnPawnSelectStartEvent(StateDataPtr data) override { Enter<PawnSelectState>(data); }

protected:
    /// Goes on from the state that the snapshot names.
    virtual void ChangeState(gameplay::GameState /*state*/) {}

    std::shared_ptr<gameplay::GameStateData> GetGameStateData() const;
    std::shared_ptr<gameplay::DiceRollData> GetDiceRollData() const;
    /// Empty, with an error, when the snapshot lacks the player's pawns.
    std::shared_ptr<gameplay::PawnMoveData> GetPawnMoveData() const;

    std::shared_ptr<gameplay::ReSyncStateData> _resyncData;
};

/// Rebuilds the whole table for a client that was away.
class RoomResyncState : public BaseResyncState {
public:
    void OnStart(StateDataPtr data) override;

private:
    void ChangeState(gameplay::GameState state) override;
};

/// Has a new master finish what the old one left open. Its table is already right.
class MasterSwitchResyncState : public BaseResyncState {
public:
    void OnStart(StateDataPtr data) override;

private:
    void ChangeState(gameplay::GameState state) override;
};

}  // namespace qo::ludo::fsm
