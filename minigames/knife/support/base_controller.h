#pragma once

#include "engine/core/template.h"
#include "minigames/knife/audio/music.h"

namespace KunaiThrow {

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
