/*
 * Switches a room panel between waiting, code, caption and terms, and shares the session's room
 * code; the caption and the terms take turns in one place.
 */
#include "chess/app/matchmaking/room_code_panel.h"

#include "chess/app/session/game_data.h"
#include "engine/device/device.h"

namespace ReDuzur {

void RoomCodePanel::ShowWaiting(std::string text) const {
    constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
    // Comes first because ShowCode paints both labels white; the grey has to be set after it.
    ShowCode(std::move(text), false);
    roomCodeText->color = playButtonText->color = kGrey;
}

void RoomCodePanel::ShowCode(std::string code, bool areButtonsUsable) const {
    roomCodeText->SetText(std::move(code));
    roomCodeText->color = playButtonText->color = engine::kWhite;
    shareButton->SetInteractable(areButtonsUsable);
    startGameButton->SetInteractable(areButtonsUsable);
}

void RoomCodePanel::ShowCaption(std::string text) const {
    caption->SetText(std::move(text));
    caption->GetObject().SetActive(true);
    terms->SetActive(false);
}

void RoomCodePanel::ShowTerms(GameMode mode, int entryFee) const {
    const bool isNormal = mode == GameMode::Normal;
    // Any mode other than Normal is shown as Blitz.
    clockText->icon = isNormal ? "timer" : "bolt";
    clockText->SetText(isNormal ? "Normal" : "Blitz");
    feeText->SetNumber(entryFee);
    caption->GetObject().SetActive(false);
    terms->SetActive(true);
}

Routine RoomCodePanel::ShareCode() {
    co_await engine::NextFrame();
    // Read after the frame's pause, so a code that was cleared meanwhile is not shared.
    if (Session().roomID.empty()) co_return;
    engine::Device::Share({.text = "To Start game enter Room code " + Session().roomID});
    Log::Info("Shared");
}

}  // namespace ReDuzur
