/*
 * Drives the lobby from the search to the moment opponents are seated. SetLocalPlayer fills the
 * player's own seat and starts the countdown; SetRemotePlayer fills free seats, locks the leave
 * button and raises isOpponentFound, which the countdown watches. Enabling the page clears that
 * flag, and disabling it sets it and stops the routines.
 */
#include "sdk/ui/kuv_matchmaking_ui.h"

#include <algorithm>

#include "engine/core/time.h"
#include "framework/look/sounds.h"
#include "sdk/session/kuv_manager.h"
#include "sdk/ui/back_key.h"

namespace KUVSDK {
namespace {

constexpr float kBackgroundSpeedFactor = 2;
constexpr float kBadgeSpeedFactor = 5;

}  // namespace

void KUVMatchmakingUI::OnEnable() {
    exitBtn->SetInteractable(true);
    isOpponentFound = false;
}

void KUVMatchmakingUI::OnDisable() {
    isOpponentFound = true;
    StopRoutines();
}

void KUVMatchmakingUI::OnFrame() {
    PressOnBackKey(exitBtn);
    const float degrees = speed * engine::Time::Delta();
    // At a speed of 10 the background turns 20 degrees a second and the badge 50.
    if (rotatorBg) rotatorBg->Rotate({0, 0, kBackgroundSpeedFactor * degrees});
    if (timerBadge) timerBadge->Rotate({0, 0, kBadgeSpeedFactor * degrees});
}

void KUVMatchmakingUI::SetLocalPlayer(const KUVPlayer& player) {
    engine::Log::Info("Matchmaking UI local avatar {}", player.Avatar);
    // An earlier countdown must end first, or two routines would take seconds off the same
    // counter.
    countdown_.Stop();
    countdown_ = Run(CountDown());
    localPlayer->SetData(player.ID, player.DisplayName, player.Avatar);
    opponentAvatarAnim->SetActive(true);
    opponentAvatar->SetActive(false);
}

// The label is first written after a second, so 25 starts with 24 and ends at 0. The flag is
// tested only between waits: opponents found while 22 shows still let it drop to 21.
engine::Routine KUVMatchmakingUI::CountDown() {
    elapsedMatchMakingTime = matchMakingTimer;
    while (elapsedMatchMakingTime > 0 && !isOpponentFound) {
        co_await engine::Seconds(1);
        timer->SetNumber(--elapsedMatchMakingTime);
    }
}

void KUVMatchmakingUI::SetRemotePlayer(const std::vector<KUVPlayer>& players) {
    if (players.empty()) return;
    for (const KUVPlayer& player : players) {
        const auto seatsPlayer = [&player](const engine::Ref<PlayerUI>& seat) {
            return seat->playerId == player.ID;
        };
        // Lists may repeat players who are already seated, so the id is checked before a seat is
        // taken.
        if (std::ranges::any_of(remotePlayers, seatsPlayer)) continue;
        const int position = GetFreePosition();
        // With every seat taken the remaining players are dropped, but the search still ends
        // below.
        if (position < 0) break;
        engine::Log::Info("Matchmaking UI remote avatar {}", player.Avatar);
        remotePlayers[position]->SetData(player.ID, player.DisplayName, player.Avatar);
        remotePlayers[position]->GetObject().SetActive(true);
        look::PlaySound(engine::Sound("look/pop"));
    }
    exitBtn->SetInteractable(false);
    opponentAvatarAnim->SetActive(false);
    opponentAvatar->SetActive(true);
    isOpponentFound = true;
}

int KUVMatchmakingUI::GetFreePosition() const {
    const auto free = std::ranges::find_if(remotePlayers,
                                           [](const engine::Ref<PlayerUI>& seat) { return seat->IsEmpty(); });
    return free == remotePlayers.end() ? -1 : static_cast<int>(free - remotePlayers.begin());
}

void KUVMatchmakingUI::ResetUI() {
    localPlayer->Reset();
    for (const engine::Ref<PlayerUI>& seat : remotePlayers) {
        seat->Reset();
        seat->GetObject().SetActive(false);
    }
}

void KUVMatchmakingUI::Quit() {
    KUVManager::Instance->Quit();
}

}  // namespace KUVSDK
