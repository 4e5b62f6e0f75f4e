/*
 * Takes a turn through start, roll, pawn selection, move and completion, with the current state
 * answering an event by entering the state that follows. On entry a turn state checks its record
 * with Begin, acts through Table() and then reports itself with ReportEntry. Steps that a state
 * does not override are ignored. Pause, resync, master switch and game end are answered in the
 * base class, and GameCompleteState blocks them.
 */
#include "ludo/gameplay/fsm/turn_states.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "ludo/gameplay/fsm/resync_states.h"

namespace qo::ludo::fsm {

using gameplay::DiceRollData;
using gameplay::GameStateData;
using Stored = gameplay::GameState;

void GameState::OnRoomResync(StateDataPtr data) {
    Enter<RoomResyncState>(data);
}

void GameState::OnMasterSwitchResync(StateDataPtr data) {
    Enter<MasterSwitchResyncState>(data);
}

void GameState::OnRoomPaused(StateDataPtr data) {
    Enter<IdleState>(data);
}

void GameState::OnGameCompleted(StateDataPtr data) {
    Enter<GameCompleteState>(data);
}

// Needs a GameStateContext whose _gameManager is set. GamePlayManager::OnCreate sets it before it
// enters GameStartState.
ITable& GameState::Table() const {
    return *static_cast<GameStateContext*>(_context)->_gameManager;
}

// A table action can change the state before it returns. The newer state may have reported itself
// by then, and a late report from this one would overwrite it.
void GameState::SetGameState(Stored state) {
    if (_context->GetState() == this) Table().SetGameState(state);
}

void GameState::ReportEntry(Stored state, int playerId) {
    SetGameState(state);
    engine::Log::Info("<color=green>State {} --- PlayerId : {}</color>",
                      engine::SimpleTypeName(GetStateType()), playerId);
}

// Null data ends quietly before BaseState::OnStart, while a record of another type gets past it
// and is logged. Callers stop on an empty result, so neither the table nor the reported state
// changes.
template <class Record>
std::shared_ptr<Record> GameState::Begin(const StateDataPtr& data) {
    if (!data) return nullptr;
    BaseState::OnStart(data);
    auto record = std::dynamic_pointer_cast<Record>(data);
    if (!record)
        engine::Log::Error("{} got the wrong kind of record", engine::SimpleTypeName(GetStateType()));
    return record;
}

void GameStartState::OnStart(StateDataPtr data) {
    BaseState::OnStart(data);
    SetGameState(Stored::GameStart);
}

void GameStartState::OnTurnStart(StateDataPtr data) {
    Enter<TurnStartState>(data);
}

void TurnStartState::OnStart(StateDataPtr data) {
    const auto turn = Begin<GameStateData>(data);
    if (!turn) return;
    Table().TurnStart(turn->PlayerId, turn->ElapsedTime);
    ReportEntry(Stored::TurnStart, turn->PlayerId);
}

void TurnStartState::OnTurnComplete(StateDataPtr data) {
    Enter<TurnCompleteState>(data);
}

void TurnStartState::OnPawnSelectStartEvent(StateDataPtr data) {
    // The local dice has come to rest before the echo of its roll.
    _cachedGameState.emplace(Stored::PawnSelect, data);
}

// With a cached roll of 4, an incoming manual 4 goes straight to pawn selection, since the dice
// has already shown it. An incoming 6, or an automatic 4, enters DiceRollState with the new
// record. Without a cached roll, the incoming one is played too.
void TurnStartState::OnDiceRoll(StateDataPtr data) {
    const auto roll = std::dynamic_pointer_cast<DiceRollData>(data);
    const auto shown =
        std::dynamic_pointer_cast<DiceRollData>(_cachedGameState ? _cachedGameState->second : nullptr);
    // The master's automatic roll may have got ahead of the local one, and then it is the one that counts.
    const bool isAlreadyShown = shown && roll && !roll->IsAutoplay && roll->DiceValue == shown->DiceValue;
    isAlreadyShown ? Enter<PawnSelectState>(shown) : Enter<DiceRollState>(data);
}

void DiceRollState::OnStart(StateDataPtr data) {
    // The local pointer keeps the record for ReportEntry, even if the roll leads on to another
    // state and OnEnd empties stateData first.
    const auto roll = stateData = Begin<DiceRollData>(data);
    if (!roll) return;
    Table().RollPlayerDice(roll->PlayerId, roll->DiceValue, roll->IsAutoplay, roll->IsResync);
    ReportEntry(Stored::DiceRoll, roll->PlayerId);
}

void DiceRollState::OnEnd() {
    GameState::OnEnd();
    if (stateData) stateData->Dispose();
    stateData.reset();
}

void DiceRollState::OnTurnStart(StateDataPtr data) {
    Enter<TurnStartState>(data);
}

void DiceRollState::OnTurnComplete(StateDataPtr data) {
    Enter<TurnCompleteState>(data);
}

void DiceRollState::OnUndoRoll(StateDataPtr data) {
    Enter<DiceRollState>(data);
}

void DiceRollState::OnPawnMove(StateDataPtr data) {
    Enter<PawnMoveState>(data);
}

void DiceRollState::OnPawnSelectStartEvent(StateDataPtr data) {
    Enter<PawnSelectState>(data);
}

void PawnSelectState::OnStart(StateDataPtr data) {
    const auto roll = Begin<DiceRollData>(data);
    if (!roll) return;
    Table().StartPawnSelection(roll->PlayerId, roll->ElapsedTime, roll->DiceValue);
    ReportEntry(Stored::PawnSelect, roll->PlayerId);
}

void PawnSelectState::OnTurnComplete(StateDataPtr data) {
    Enter<TurnCompleteState>(data);
}

void PawnSelectState::OnUndoRoll(StateDataPtr data) {
    Enter<DiceRollState>(data);
}

void PawnSelectState::OnPawnMove(StateDataPtr data) {
    Enter<PawnMoveState>(data);
}

void PawnMoveState::OnStart(StateDataPtr data) {
    const auto move = Begin<gameplay::PawnMoveData>(data);
    if (!move) return;
    Table().StartPawnMovement(move->PlayerId, move->PawnIndex, move->RelativeTileIndex, move->IsAutoplay,
                              move->DiceValue, move->IsResync);
    ReportEntry(Stored::PawnMove, move->PlayerId);
}

void PawnMoveState::OnTurnStart(StateDataPtr data) {
    Enter<TurnStartState>(data);
}

void PawnMoveState::OnTurnComplete(StateDataPtr data) {
    Enter<TurnCompleteState>(data);
}

void TurnCompleteState::OnStart(StateDataPtr data) {
    const auto turn = Begin<GameStateData>(data);
    if (!turn) return;
    Table().TurnComplete(turn->PlayerId);
    ReportEntry(Stored::TurnComplete, turn->PlayerId);
}

void TurnCompleteState::OnTurnStart(StateDataPtr data) {
    Enter<TurnStartState>(data);
}

// Reports the state before acting, unlike the turn states. A missing or different record still
// ends the game for the machine, but StopGame is then not called because there is no ranking.
void GameCompleteState::OnStart(StateDataPtr data) {
    BaseState::OnStart(data);
    SetGameState(Stored::GameComplete);
    const auto result = std::dynamic_pointer_cast<gameplay::GameCompleteData>(data);
    if (result) Table().StopGame(result->RankedPlayersList);
}

void IdleState::OnStart(StateDataPtr data) {
    BaseState::OnStart(data);
    // Without a record the table is not touched, so this state can be entered with no turns to
    // stop.
    if (data) Table().StopAllTurns();
}

}  // namespace qo::ludo::fsm
