#include "minigames/knife/support/game_master.h"

#include "engine/core/scene.h"
#include "minigames/knife/support/base_controller.h"
#include "minigames/knife/support/claim_instance.h"

namespace KunaiThrow {

void GameMaster::OnCreate() {
    if (!ClaimInstance(instance, *this)) return;
    GetObject().KeepAcrossScenes();
    // Its back key and its apples have no place in a tournament or in another game.
    engine::Scene::Loaded.Listen(*this, [this] {
        if (!engine::Scene::Find<BaseController>()) GetObject().Destroy();
    });
}

}  // namespace KunaiThrow
