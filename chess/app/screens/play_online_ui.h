#pragma once

#include "chess/app/screens/bet_screen.h"
#include "engine/ui/toggle.h"

namespace ReDuzur {

/// Sets up a game against whoever else wants the same bet and clock.
class PlayOnlineUI : public BetScreen {
public:
    Ref<engine::Toggle> blitzGameMode;

    void Activate() override;
    void OnBackKeyPressed() override { ReturnToMenu(); }
    void OnNetworkDisconnected() override { ReturnToMenu(); }
    void StartMatchMaking();

private:
    void OnCreate() override;
    void OnButton(const std::string& name) override;
    void ReturnToMenu();
};

}  // namespace ReDuzur
