/*
 * Keeps the splash page up until two flags are set, one by the splash timer and one by the login.
 * Whichever handler runs second moves on to the tutorial or to play. An asynchronous battle has no
 * login to wait for, so entry sets that flag itself.
 */
#include "sdk/session/kuv_login_state.h"

#include "engine/core/scene.h"
#include "engine/device/settings.h"
#include "sdk/server/arena_manager.h"
#include "sdk/ui/kuv_ui_page.h"

namespace KUVSDK {

void KUVLoginState::Init() {
    arenaManager = engine::Scene::Find<ArenaManager>();
    arenaManager->OnLoginSuccess.Listen(*this, &KUVLoginState::OnLogin);
    arenaManager->OnLoginFailed.Listen(*this, &KUVLoginState::OnLoginFailed);
}

void KUVLoginState::OnEnter() {
    // A stored 0 under the game's name counts as a first game and leads to the tutorial.
    isFirstTime = engine::Settings::GetInt(Config().GameName) == 0;
    splashUI = engine::Scene::Find<KUVSplashUI>();
    splashUI->Show();
    After(Manager().splashScreenDuration, [this] { OnSplashScreenTimeUp(); });
    if (Config().IsAsyncBattle()) isLogin = true;
}

void KUVLoginState::OnSplashScreenTimeUp() {
    splashScreenTimeout = true;
    if (isLogin) ShowNextScreen();
}

void KUVLoginState::OnLogin() {
    if (Config().IsAsyncBattle()) return;
    if (Manager().sdkState == SDKState::Login) {
        isLogin = true;
        if (splashScreenTimeout) ShowNextScreen();
    } else if (Manager().sdkState != SDKState::GameOver || !arenaManager->HasResult()) {
        // A login after this state is a reconnection. At game over the room is still needed while
        // the result is outstanding, but not afterwards.
        Manager().JoinRoom();
    }
}

void KUVLoginState::OnLoginFailed() {
    Manager().ShowQuitPopup("Error !", "Server connection error", "Back");
}

void KUVLoginState::ShowNextScreen() {
    splashUI->Hide(false);
    const SDKState play = Config().IsAsyncBattle() ? SDKState::Game : SDKState::Matchmaking;
    Manager().Transit(SDKState::Login, isFirstTime ? SDKState::Tutorial : play);
}

}  // namespace KUVSDK
