/*
 * Connects Ludo to the engine and to the host: scenes are registered with functions that build
 * them, and a hook passes the host's configuration to the session.
 */
#include "ludo/register.h"

#include "engine/core/scene.h"
#include "ludo/net/net_scenes.h"
#include "ludo/session/game_manager.h"
#include "ludo/shell/shell_scene.h"
#include "ludo/shell/splash_screen.h"
#include "sdk/host/kuv_native_interface.h"

void ludo::Register() {
    using namespace qo::ludo;
    constexpr char kGame[] = "ludo";

    engine::Scene::Register(kGame, "Ludo", BuildLudoScene);
    engine::Scene::Register(kGame, "LudoSplash", BuildSplashScene);
    engine::Scene::Register(kGame, SplashScreen::kMenuScene, BuildMenuScene);
    engine::Scene::Register(kGame, "LudoConnectionTest", [] {
        AddShell({});
        networking::BuildConnectionTestScene();
    });

    // The session is looked up when a configuration arrives, not at registration.
    KUVSDK::KUVNativeInterface::ludoHandOver = [](const KUVSDK::KUVGameConfig& config) {
        game::GameManager::Instance()->FillGameConfig(config);
    };
}
