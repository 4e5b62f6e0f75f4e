#pragma once

#include "sdk/session/kuv_state.h"

namespace KUVSDK {

class KUVSplashUI;

/// Shows the splash page until both its time is up and the game server has taken the login.
/// It also brings the player back into the room after each reconnection.
class KUVLoginState : public KUVState {
public:
    void Init() override;
    void OnEnter() override;

private:
    void OnSplashScreenTimeUp();
    void OnLogin();
    void OnLoginFailed();
    void ShowNextScreen();

    engine::Ref<ArenaManager> arenaManager;
    engine::Ref<KUVSplashUI> splashUI;
    bool isLogin = false;
    bool splashScreenTimeout = false;
    bool isFirstTime = false;
};

}  // namespace KUVSDK
