#pragma once

#include "chess/game/names.h"
#include "engine/ui/label.h"
#include "sdk/ui/web_image.h"

namespace ReDuzur {

/// The labels that say who is playing and what he owns.
struct PlayerSummary {
    Ref<engine::Label> _coinsCountText;
    Ref<engine::Label> _livesCountText;
    Ref<engine::Label> _playerIDText;
    Ref<engine::Label> _playerNameText;
    Ref<KUVSDK::WebImage> _playerAvatar;

    void ShowPlayer() const;
    void ShowBalance(std::int64_t coins, int lives) const;
    /// Shows the wallet's balance now, and again when it reports one, until StopWatching or the end of
    /// `screen`.
    void WatchBalance(const Component& screen) const;
    static void StopWatching(const Component& screen);
};

}  // namespace ReDuzur
