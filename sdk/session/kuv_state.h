#pragma once

#include "engine/core/component.h"
#include "sdk/session/kuv_manager.h"

namespace KUVSDK {

/// One state of the session.
class KUVState : public engine::Component {
public:
    /// Subscribes to the game server, once a session. An asynchronous battle has none and skips it.
    virtual void Init() {}
    virtual void OnEnter() = 0;
    virtual void OnExit() {}

protected:
    static KUVManager& Manager() { return *KUVManager::Instance; }
    static const KUVGameConfig& Config() { return Manager().gameConfig; }
};

}  // namespace KUVSDK
