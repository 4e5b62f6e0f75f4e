#pragma once

#include "chess/game/names.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace ReDuzur {

/// A private room's code, with the buttons that share it and start the game.
struct RoomCodePanel {
    Ref<engine::Label> roomCodeText;
    Ref<engine::Label> playButtonText;
    Ref<engine::Button> shareButton;
    Ref<engine::Button> startGameButton;

    /// Greys everything, with `text` in the code's place.
    void ShowWaiting(std::string text) const;
    void ShowCode(std::string code, bool areButtonsUsable) const;
    /// Opens the share sheet with the session's room code, a frame later, if there is one.
    static Routine ShareCode();
};

}  // namespace ReDuzur
