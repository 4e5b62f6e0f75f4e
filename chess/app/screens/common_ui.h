#pragma once

#include "chess/app/screens/app_screen.h"
#include "chess/app/screens/player_summary.h"

namespace ReDuzur {

/// The bar above the menus: the player, his coins, and a back button that the screen below gives its meaning.
class CommonUI : public AppScreen {
public:
    PlayerSummary summary;

    void Activate() override;
    void OnBackKeyPressed() override;
    void InitializeBackButtonAction(std::function<void()> action) { backButtonAction = std::move(action); }
    void InvokeBackAction();
    void UpdateCoinLivesUI(std::int64_t coins, int lives) { summary.ShowBalance(coins, lives); }

private:
    /// It is up from the beginning, without having been activated.
    void OnStart() override { Refresh(); }
    void OnDisable() override { PlayerSummary::StopWatching(*this); }
    void OnButton(const std::string& name) override;
    void Refresh();

    std::function<void()> backButtonAction;
};

}  // namespace ReDuzur
