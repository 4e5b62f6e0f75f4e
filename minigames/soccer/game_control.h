#pragma once

#include "minigames/common/lobby/lobby_control.h"
#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// What the stand-alone game remembers from scene to scene.
class GameControl : public minigames::LobbyControl {
public:
    static inline Ref<GameControl> instance;

    GameControl() : LobbyControl("XXXX") {}

private:
    void OnCreate() override {
        if (instance) return GetObject().Destroy();
        instance = this;
        GetObject().KeepAcrossScenes();
    }
};

}  // namespace SoccerStrike
