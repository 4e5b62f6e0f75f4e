#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "sdk/data/kuv_player.h"
#include "sdk/ui/web_image.h"

namespace minigames {

/// The strip along the top of a real-time match: both players with their scores, and the clock.
class MatchHud : public engine::Component {
public:
    /// How much of the safe area's top it covers, as does the overlay of an asynchronous battle.
    static constexpr float kHeight = 190;

    struct PlayerPanel {
        engine::Ref<engine::Object> root;
        engine::Ref<KUVSDK::WebImage> avatar;
        engine::Ref<engine::Label> name;
        engine::Ref<engine::Label> score;
    };

    /// Hidden until there are players to show.
    engine::Ref<engine::Object> strip;
    PlayerPanel local;
    PlayerPanel opponent;
    /// Hidden until there is a time to show.
    engine::Ref<engine::Label> timer;
    engine::Ref<engine::Object> waitingNotice;

    /// The height on the screen of the strip's lower edge, or of the overlay's in an asynchronous battle:
    /// what play pops up, a score above all, stays under it.
    static float LowerEdge();

    /// With one player, the opponent's panel is hidden.
    void ShowPlayers(const std::vector<KUVSDK::KUVPlayer>& players);
    void ShowScore(int score);
    void ShowOpponentScore(int score);
    /// Also writes the clock of an asynchronous battle that has one. The last seconds are shown in alarm.
    void ShowClock(const std::string& text, double secondsLeft);
    void ShowWaitingForOthers() { waitingNotice->SetActive(true); }
};

}  // namespace minigames
