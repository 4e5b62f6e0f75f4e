#pragma once

#include "chess/app/session/game_kinds.h"
#include "chess/game/names.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/look/labels.h"

namespace ReDuzur {

/// A private room's code, with the buttons that share it and start the game.
struct RoomCodePanel {
    /// What the caption tells the player who made the room.
    static constexpr const char* kHostCaption = "The game starts when your friend is in";

    Ref<engine::Label> roomCodeText;
    Ref<engine::Label> playButtonText;
    Ref<engine::Button> shareButton;
    Ref<engine::Button> startGameButton;
    /// The line under the code; it tells the friend who joins what is going on.
    Ref<engine::Label> caption;
    /// The clock rule and the entry fee of a room that was joined, in the caption's place.
    Ref<Object> terms;
    Ref<look::PillLabel> clockText;
    Ref<engine::Label> feeText;

    /// Greys everything, with `text` in the code's place.
    void ShowWaiting(std::string text) const;
    void ShowCode(std::string code, bool areButtonsUsable) const;
    /// What the line under the code says, in place of the room's terms.
    void ShowCaption(std::string text) const;
    void ShowTerms(GameMode mode, int entryFee) const;
    /// Opens the share sheet with the session's room code, a frame later, if there is one.
    static Routine ShareCode();
};

}  // namespace ReDuzur
