#include "ludo/screens/screens_scene.h"

#include "ludo/screens/in_game_menus.h"
#include "ludo/screens/scene/parts.h"

namespace qo::ludo::ui {
namespace {

using namespace scene;

/// Below the connection's panels and the tutorial.
constexpr int kScreensOrder = 10;

void BuildMenus(Ref<Object> root) {
    const Ref<Object> canvas = root->AddChild("Screens");
    canvas->Add<engine::Canvas>(kScreensOrder);
    // After the canvas, so that the screens have been created when the factory starts the first.
    const Stage stage{canvas, root->AddChild("ScreenFactory")->Add<ScreenFactory>()};

    AddMainMenu(stage);
    AddSignInPages(stage);
    AddSetupPages(stage);
    AddWaitingRooms(stage);
    AddOwnProfilePages(stage);
    AddSettingsPage(stage, /*offersLogout=*/true);
    AddMenuDialogs(stage);
    AddCommonDialogs(stage);
}

}  // namespace

engine::Template MenuTemplate() {
    return {"Menus", BuildMenus};
}

void AddGameplayScreens(Ref<Object> canvas, Ref<ScreenFactory> factory) {
    const Stage stage{canvas, factory};
    factory->defaultScreen = stage.Adopt<GamePlayOverlay>(look::Layer(canvas, "Overlay"));
    AddOpponentProfile(stage);
    AddSettingsPage(stage, /*offersLogout=*/false);
    AddTableDialogs(stage);
    AddCommonDialogs(stage);
}

}  // namespace qo::ludo::ui
