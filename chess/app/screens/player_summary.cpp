/*
 * Fills a screen's labels from the session and keeps its coins and lives in step with the wallet's
 * updates.
 */
#include "chess/app/screens/player_summary.h"

#include "chess/app/session/game_data.h"
#include "chess/app/session/qo_token_manager.h"
#include "engine/core/scene.h"

namespace ReDuzur {

void PlayerSummary::ShowPlayer() const {
    const GameData& data = Session();
    _playerIDText->SetNumber(data.userID);
    _playerNameText->SetText(data.playerName);
    // Asks for the picture only while there is no sprite, so repeated calls do not load it again.
    if (!_playerAvatar->sprite) _playerAvatar->SetImageUrl(data.avatarURL);
}

void PlayerSummary::ShowBalance(std::int64_t coins, int lives) const {
    _coinsCountText->SetNumber(coins);
    _livesCountText->SetNumber(lives);
}

void PlayerSummary::WatchBalance(const Component& screen) const {
    QoTokenManager& wallet = *QoTokenManager::Instance();
    ShowBalance(wallet.GetSavedData(), 0);
    // Removing first keeps one listener per screen, even if WatchBalance is called twice. The
    // callback holds a pointer to this summary, which must outlive the listening.
    wallet.updateCoinAndLiveUI.Remove(screen);
    wallet.updateCoinAndLiveUI.Listen(screen,
                                      [this](std::int64_t coins, int lives) { ShowBalance(coins, lives); });
}

void PlayerSummary::StopWatching(const Component& screen) {
    if (!engine::Scene::IsTearingDown()) QoTokenManager::Instance()->updateCoinAndLiveUI.Remove(screen);
}

}  // namespace ReDuzur
