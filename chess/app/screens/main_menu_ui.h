#pragma once

#include "chess/app/screens/app_screen.h"
#include "chess/app/screens/player_summary.h"
#include "engine/ui/button.h"

namespace ReDuzur {

/// The choice between the three kinds of game. A tournament passes straight through it to matchmaking.
class MainMenuUI : public AppScreen {
public:
    PlayerSummary summary;
    Ref<engine::Button> _playOnlineButton;
    Ref<engine::Button> _playAFriendButton;

    void Activate() override;
    void OnBackKeyPressed() override;
    static void OnBackButtonClicked();
    void OnPlayOnlineButtonClicked();
    void OnPlayAFriendButtonClicked();
    void OnPracticeButtonClicked();
    void UpdateCoinLivesUI(std::int64_t coins, int lives) { summary.ShowBalance(coins, lives); }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { PlayerSummary::StopWatching(*this); }
    void OnButton(const std::string& name) override;
};

}  // namespace ReDuzur
