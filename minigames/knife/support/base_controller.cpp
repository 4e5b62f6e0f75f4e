#include "minigames/knife/support/base_controller.h"

#include "framework/look/sounds.h"
#include "minigames/knife/support/game_master.h"
#include "sdk/host/current_config.h"

namespace KunaiThrow {

void BaseController::OnCreate() {
    look::SetSoundsOn(KUVSDK::CurrentConfig().GameSoundOn);
    if (!GameMaster::instance) engine::Instantiate(gameMaster);
}

void BaseController::OnStart() {
    if (music == Music::Type::None) {
        Music::instance->Stop();
    } else {
        Music::instance->Play(music);
    }
}

void BaseController::OnPause(bool paused) {
    if (paused) engine::Log::Info("On Application Pause");
}

}  // namespace KunaiThrow
