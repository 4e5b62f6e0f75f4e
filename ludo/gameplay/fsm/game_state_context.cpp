/*
 * Routes the events of a game to whichever state is current. Almost all go through Deliver, which
 * calls the matching virtual handler, so the state's own override decides what happens. Events are
 * not queued: one that finds no fitting state is lost.
 */
#include "ludo/gameplay/fsm/game_state_context.h"

#include "engine/core/log.h"
#include "framework/text/string_color_extension.h"
#include "ludo/gameplay/fsm/turn_states.h"

namespace qo::ludo::fsm {

// Drops the event when there is no state, when the state is not a GameState, or when data is null.
// The handler may replace the state, so the pointer is not used after the call.
void GameStateContext::Deliver(void (GameState::*handler)(StateDataPtr), StateDataPtr data) {
    auto* state = dynamic_cast<GameState*>(GetState());
    if (state && data) (state->*handler)(std::move(data));
}

void GameStateContext::OnTurnStart(StateDataPtr data) {
    Deliver(&GameState::OnTurnStart, std::move(data));
}

void GameStateContext::OnTurnComplete(StateDataPtr data) {
    Deliver(&GameState::OnTurnComplete, std::move(data));
}

void GameStateContext::OnDiceRoll(StateDataPtr data) {
    Deliver(&GameState::OnDiceRoll, std::move(data));
}

void GameStateContext::OnUndoRoll(StateDataPtr data) {
    Deliver(&GameState::OnUndoRoll, std::move(data));
}

void GameStateContext::OnPawnMove(StateDataPtr data) {
    Deliver(&GameState::OnPawnMove, std::move(data));
}

void GameStateContext::OnPawnSelectStartEvent(StateDataPtr data) {
    Deliver(&GameState::OnPawnSelectStartEvent, std::move(data));
}

void GameStateContext::OnRoomResync(StateDataPtr data) {
    using namespace StringColorExtension;
    engine::Log::Info("{}", ToBold(ToGreen("Room resync received")));
    Deliver(&GameState::OnRoomResync, std::move(data));
}

void GameStateContext::OnRoomPaused(StateDataPtr data) {
    Deliver(&GameState::OnRoomPaused, std::move(data));
}

void GameStateContext::OnGameCompleted(StateDataPtr data) {
    Deliver(&GameState::OnGameCompleted, std::move(data));
}

void GameStateContext::OnMasterSwitched(StateDataPtr data) {
    // The handler has another name here than the event.
    Deliver(&GameState::OnMasterSwitchResync, std::move(data));
}

void GameStateContext::OnTableTimerEnd() {
    // Carries no data, so it cannot use Deliver, which would drop it as null.
    if (auto* state = dynamic_cast<GameState*>(GetState())) state->OnTableTimerEnd();
}

}  // namespace qo::ludo::fsm
