#pragma once

#include "chess/app/matchmaking/room_code_panel.h"
#include "chess/app/screens/online_screen.h"
#include "chess/app/screens/player_summary.h"

namespace ReDuzur {

/// A screen that only shows and shares a room's code, once the hub announces one. No other screen leads here.
class ShareUI : public OnlineScreen {
public:
    RoomCodePanel codePanel;
    PlayerSummary summary;

    void Activate() override;
    void OnBackKeyPressed() override;
    void OnNetworkDisconnected() override;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnButton(const std::string& name) override;
};

}  // namespace ReDuzur
