/*
 * Drives the present state frame by frame and retires it. A change of state ends the old one and
 * hands it to the pool before the next one starts, while disposal ends everything at once.
 */
#include "ludo/gameplay/fsm/base_context.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "framework/text/string_color_extension.h"

namespace qo::ludo::fsm {

using StringColorExtension::ToRed;

void BaseState::OnStart(StateDataPtr /*data*/) {
    engine::Log::Info("<color=green>State Active qo.ludo.fsm.{}</color>",
                      engine::SimpleTypeName(GetStateType()));
}

bool BaseContext::IsCurrentStateNull() const {
    if (!_currentState) engine::Log::Info("{}", ToRed("Current State is null"));
    return !_currentState;
}

void BaseContext::OnFrame() {
    if (_currentState) _currentState->OnUpdate();
}

void BaseContext::EndCurrentState() {
    if (!_currentState) return;
    _currentState->OnEnd();
    // Moving the pointer out leaves no current state, so a second call does nothing.
    _statePool.Add(std::move(_currentState));
}

void BaseContext::Dispose() {
    const std::string name(_currentState ? engine::SimpleTypeName(_currentState->GetStateType()) : "");
    engine::Log::Info("{}", ToRed("Disposing the state -> " + name));
    // The current state is not in the pool, so it must be ended and disposed separately.
    if (_currentState) {
        _currentState->OnEnd();
        _currentState->Dispose();
    }
    _currentState.reset();
    _statePool.Dispose();
}

}  // namespace qo::ludo::fsm
