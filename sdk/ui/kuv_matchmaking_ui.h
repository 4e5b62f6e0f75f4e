#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "sdk/data/kuv_player.h"
#include "sdk/ui/kuv_ui_page.h"
#include "sdk/ui/player_ui.h"

namespace KUVSDK {

/// The lobby: the player, the search for opponents, and a countdown of its own. The back key leaves, as the
/// leave button does, for as long as that can be pressed.
class KUVMatchmakingUI : public KUVUIPage {
public:
    engine::Ref<engine::Label> timer;
    engine::Ref<PlayerUI> localPlayer;
    /// A seat's object is active only while someone has it.
    engine::Refs<PlayerUI> remotePlayers;
    /// What shows during the search, and what shows after it.
    engine::Ref<engine::Object> opponentAvatarAnim;
    engine::Ref<engine::Object> opponentAvatar;
    engine::Ref<engine::Object> rotatorBg;
    engine::Ref<engine::Object> timerBadge;
    /// Degrees a second.
    float speed = 0;
    engine::Ref<engine::Button> exitBtn;
    /// Seconds.
    int matchMakingTimer = 25;

    virtual void SetLocalPlayer(const KUVPlayer& player);
    /// Seats those who have no seat yet.
    virtual void SetRemotePlayer(const std::vector<KUVPlayer>& players);
    /// The server's lobby timer does not drive the countdown.
    virtual void SetTimer(int /*timeLeft*/) {}
    /// -1 when every seat is taken.
    int GetFreePosition() const;
    void ResetUI();
    void Quit();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    engine::Routine CountDown();

    int elapsedMatchMakingTime = 0;
    bool isOpponentFound = false;
    engine::Job countdown_;
};

}  // namespace KUVSDK
