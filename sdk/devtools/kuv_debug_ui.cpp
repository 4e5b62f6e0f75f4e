/*
 * Lets a developer start a session or play offline from a picker. OnStart reads the users and the
 * configuration and wires the buttons; either choice destroys the picker's object and calls the
 * KUVManager.
 */
#include "sdk/devtools/kuv_debug_ui.h"

#include "engine/core/scene.h"
#include "engine/device/resources.h"
#include "engine/ui/button.h"
#include "sdk/host/current_config.h"
#include "sdk/session/kuv_manager.h"

namespace KUVSDK {
namespace {

/// A scene without a configuration of its own gets the one that opened it.
KUVGameConfig SceneConfig() {
    // In a scene named "BotCheck" this looks for text/BotCheckGameConfig.txt. A file that does not
    // parse falls back to CurrentConfig like an absent one.
    const std::string name = engine::Scene::Name() + "GameConfig";
    if (!engine::Resources::Exists("text/" + name + ".txt")) return CurrentConfig();
    return KUVGameConfig::Parse(engine::Resources::ReadText(name).value_or("")).value_or(CurrentConfig());
}

}  // namespace

void KUVDebugUI::OnStart() {
    users_ = test_setup::Users();
    gameConfig = SceneConfig();
    for (int i = 0; i < std::ssize(userButtons); ++i)
        engine::OnClick(userButtons[i], *this, [this, i] { OnClick({i}); });
    engine::OnClick(playButton, *this, [this] {
        GetObject().Destroy();
        KUVManager::Instance->PlayGame();
    });
}

void KUVDebugUI::OnClick(ClickIndex clickIndex) {
    engine::Log::Info("Testing user Selected..{}", users_.at(clickIndex.Index).Profile.name);
    // The session is created first, because gameConfig belongs to the component whose object is
    // destroyed next.
    KUVManager::Instance->CreateSession(gameConfig);
    GetObject().Destroy();
}

}  // namespace KUVSDK
