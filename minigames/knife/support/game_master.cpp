#include "minigames/knife/support/game_master.h"

#include "engine/core/scene.h"
#include "framework/look/sounds.h"
#include "minigames/knife/support/claim_instance.h"
#include "sdk/host/current_config.h"

namespace KunaiThrow {

void GameMaster::OnCreate() {
    if (!ClaimInstance(instance, *this)) return;
    GetObject().KeepAcrossScenes();
    // Its back key and its apples have no place in a tournament or in another game.
    engine::Scene::Loaded.Listen(*this, [this] {
        if (!engine::Scene::Find<BaseController>()) GetObject().Destroy();
    });
}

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
