/*
 * Builds what the SDK puts on screen: a small loading scene, and, inside a game's scene, one root
 * object with the session manager, its states, the arena link and the pages. The pages are built
 * twice, once for each orientation, and both roots start inactive and are handed to the manager.
 * RegisterSdk only registers the loading scene's builder and the notice templates.
 */
#include "sdk/scene/sdk_scene.h"

#include "engine/core/scene.h"
#include "framework/look/look.h"
#include "sdk/host/kuv_native_interface.h"
#include "sdk/scene/pages.h"
#include "sdk/server/arena_manager.h"
#include "sdk/session/kuv_game_over_state.h"
#include "sdk/session/kuv_game_state.h"
#include "sdk/session/kuv_login_state.h"
#include "sdk/session/kuv_matchmaking_state.h"
#include "sdk/session/kuv_tutorial_state.h"
#include "sdk/ui/kuv_async_game_ui.h"
#include "sdk/ui/loading_panel.h"

namespace KUVSDK {
namespace {

using engine::Object;
using engine::Orientation;
using engine::Ref;

// Makes one full copy of the pages on a canvas of its own. The `copy` value carries root and
// orientation to each page builder, so a page added here appears in both orientations.
Ref<Object> AddPages(Ref<Object> sdk, const std::string& name, Orientation orientation,
                     const GamePresentation& game) {
    const pages::Copy copy{engine::AddCanvas(name, kPagesSortOrder), orientation};
    copy.root->SetParent(sdk);
    copy.root->SetActive(false);

    look::Layer(copy.root, "InGameUI")->Add<KUVInGameUI>();
    pages::AddAsyncPanel(copy, game);
    pages::AddSplash(copy, game);
    pages::AddTutorial(copy, game);
    pages::AddLobby(copy, game);
    pages::AddResult(copy);
    pages::AddNotices(copy, game);
    return copy.root;
}

void BuildStartScene() {
    const auto bridge = Object::Create(KUVNativeInterface::kObjectName)->Add<KUVNativeInterface>();

    const Ref<Object> canvas = engine::AddCanvas("Loading");
    look::Backdrop(canvas);
    const auto panel = canvas->Add<LoadingPanel>();
    panel->loadingBar = look::ProgressBar(canvas).Named("LoadingBar");
    // The bar is assigned and set to zero before the panel starts to listen, so the bridge's first
    // report finds it ready.
    panel->Progress(0);
    bridge->loadingPregresss.Listen(*panel, &LoadingPanel::Progress);
}

}  // namespace

// For "Splash" this gives a holder "SplashUI" with a hidden panel "Splash" inside. The holder
// itself is not hidden; callers put the page's component there and give it the panel.
pages::Frame pages::AddFrame(const Copy& copy, const std::string& name) {
    const Ref<Object> holder = look::Layer(copy.root, name + "UI");
    const Ref<Object> panel = look::Layer(holder, name).Hidden();
    look::Backdrop(panel);
    return {holder, panel};
}

Ref<KUVManager> AddSdk(const GamePresentation& game) {
    const Ref<Object> sdk = Object::Create("KUVManager");
    const Ref<KUVManager> manager = sdk->Add<KUVManager>();
    manager->botData = std::make_shared<KUVBotData>(game.botData);
    manager->loginState = sdk->Add<KUVLoginState>();
    manager->tutorialState = sdk->Add<KUVTutorialState>();
    manager->matchmakingState = sdk->Add<KUVMatchmakingState>();
    manager->gameState = sdk->Add<KUVGameState>();
    manager->gameOverState = sdk->Add<KUVGameOverState>();

    const Ref<Object> arena = sdk->AddChild("ArenaManager");
    arena->SetActive(false);
    manager->arenaManager = arena->Add<ArenaManager>();

    manager->portUI = AddPages(sdk, "PortraitUI", Orientation::Portrait, game);
    manager->landUI = AddPages(sdk, "LandscapeUI", Orientation::Landscape, game);
    pages::AddLoader(sdk);
    return manager;
}

void RegisterSdk() {
    engine::Scene::Register("sdk", kStartSceneName, BuildStartScene);
    pages::RegisterNoticeTemplates();
}

}  // namespace KUVSDK
