#pragma once

#include "engine/core/object.h"
#include "minigames/common/lobby/lobby_control.h"
#include "minigames/knife/support/claim_instance.h"

namespace KunaiThrow {

/// What the lobby and the match share within one scene.
class GameControl : public minigames::LobbyControl {
public:
    static inline engine::Ref<GameControl> instance;

    /// A knife struck the log a moment ago, so an apple that a knife touches is cut.
    bool woodHitted = false;

    GameControl() : LobbyControl("xxxx") {}

    void NoteWoodHit();

private:
    void OnCreate() override { ClaimInstance(instance, *this); }

    engine::Job woodHitEnd_;
};

}  // namespace KunaiThrow
