#pragma once

#include "engine/core/object.h"
#include "ludo/gameplay/rules/positions.h"

namespace qo::ludo::gameplay {

class Pawn;
class Player;

/// What a seat does at each step of its turn, which depends on who plays it. This base holds the computer's
/// choice of a pawn, which also serves any seat whose clock runs out.
class BasePlayerOperations : public engine::Component {
public:
    void Init(engine::Ref<Player> owner) { player = owner; }

    virtual void EnableDice() {}
    virtual void DisableDice() {}
    virtual void StartDiceRollSimulation() {}
    virtual void CheckForUndoButton() {}
    virtual void UndoDiceRoll() {}
    virtual void OnDiceRollAnimComplete(bool /*shouldSkipTurn*/) {}
    virtual void ReadyToMovePawn(Byte diceValue);
    virtual void MovePawnAutomatically() {}
    virtual void ToggleInteractivity(bool value);
    virtual void UnHighlightPawns() {}
    virtual void OnPawnMoveStarted() { CancelPendingAction(); }
    virtual void OnTurnComplete() { CancelPendingAction(); }
    /// The movable pawn with the best score; among equals, the one that gets furthest.
    virtual int GetPawnForAutoMovement();

    void MovePawn(int pawnIndex, int steps);
    /// `position` is in the world.
    void SpawnPawnCutAnimationHere(engine::Vec3 position);

protected:
    /// A seat has at most one action pending, and none once its step is over.
    void Schedule(double seconds, std::function<void()> action);
    void CancelPendingAction() { _pendingAction.Stop(); }
    /// The game type passes a turn without a move on by itself; the seat only lets the moment go by.
    static engine::Routine SkipTurnAfterDelay();

    engine::Ref<Player> player;
    engine::Refs<Pawn> _possiblePawns;

private:
    engine::Job _pendingAction;
};

/// A seat that is played on this device.
class RealPlayerOperations : public BasePlayerOperations {
public:
    void EnableDice() override;
    void DisableDice() override;
    void CheckForUndoButton() override;
    void UndoDiceRoll() override;
    void OnDiceRollAnimComplete(bool shouldSkipTurn) override;
    void ReadyToMovePawn(Byte diceValue) override;
    void MovePawnAutomatically() override;
    void UnHighlightPawns() override;
    void OnPawnMoveStarted() override { OnTurnComplete(); }
    void OnTurnComplete() override;

private:
    void EnableUndoButton();
    void DisableUndoButton();

    /// In crystals. It rises with each undo of a game.
    int _undoCost = 2;
    bool _isUndoClaimed = false;
};

/// A seat that is played on another device, and so is closed to taps.
class NetworkPlayerOperations : public BasePlayerOperations {
public:
    void EnableDice() override;
    void DisableDice() override;
    void ToggleInteractivity(bool /*value*/) override { BasePlayerOperations::ToggleInteractivity(false); }
};

/// A computer seat. It only reports its rolls and choices; they are shown when they come back from the game.
class BotPlayerOperations : public BasePlayerOperations {
public:
    void EnableDice() override;
    void DisableDice() override;
    void StartDiceRollSimulation() override { CancelPendingAction(); }
    void ReadyToMovePawn(Byte diceValue) override;

    // These two move the pawn on this device, as a tap would.
    void MoveSinglePawn();
    void SelectPawnToMove(float delay);
};

}  // namespace qo::ludo::gameplay
