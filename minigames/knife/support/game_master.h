#pragma once

#include "engine/core/template.h"
#include "minigames/knife/audio/music.h"

namespace KunaiThrow {

/// Keeps its object, with the toast, the fader and the dialogs, for as long as one scene with a
/// BaseController follows another.
class GameMaster : public engine::Component {
public:
    static inline engine::Ref<GameMaster> instance;

private:
    void OnCreate() override;
};

/// Sees to it that its scene has a GameMaster, and the music that belongs to the scene.
class BaseController : public engine::Component {
public:
    engine::Template gameMaster;
    Music::Type music = Music::Type::None;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
};

}  // namespace KunaiThrow
