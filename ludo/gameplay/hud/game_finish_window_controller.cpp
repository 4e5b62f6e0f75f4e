/*
 * Shows the ranking when a game ends, and claims the local player's prize. Activate first hides
 * the trophy, the particles, the coins and the avatar frames; SetWinners then has to follow, to
 * reveal the places that are filled and to choose between a cheer and a quiet ending. Replay,
 * leave and the back key all end in GamePlayUiManager::LeaveGame.
 */
#include "ludo/gameplay/hud/game_finish_window_controller.h"

#include "engine/audio/speaker.h"
#include "engine/device/device.h"
#include "engine/render/particles.h"
#include "ludo/gameplay/feedback.h"
#include "ludo/gameplay/hud/gameplay_ui_manager.h"
#include "ludo/gameplay/hud/prize.h"
#include "ludo/gameplay/seats/gameplay_player_profile.h"
#include "ludo/net/room_manager.h"
#include "ludo/session/game_manager.h"
#include "ludo/shell/network_interactable_button.h"
#include "sdk/ui/web_image.h"
#include "wire/value.h"

namespace qo::ludo::controller {

using game::GameManager;
using gameplay::GamePlayUiManager;

void GameFinishWindowController::Activate() {
    if (!replayBtn) replayBtn = GetObject().Find("Button-Replay");
    // A tournament game offers no replay, so its button is hidden.
    replayBtn->SetActive(!GameManager::Instance()->IsTournament());
    Screen::Activate();
    // The ranking tells whether there is anything to cheer.
    trophy->SetActive(false);
    endParticles->GetObject().SetActive(false);
    coinsWonText->GetObject().SetActive(false);
    for (const engine::Ref<engine::Object>& frame : AvatarsMain) frame->SetActive(false);
}

void GameFinishWindowController::SetWinners(const std::vector<int>& winnersId) {
    engine::Log::Info("Show Game over Window : {}", wire::ToJson(winnersId));
    // Names and avatars come from the room, so it must still exist. LeaveGame therefore shows this
    // window before it gives up the seat.
    const networking::IRoom& room = *networking::RoomManager::Instance()->gameRoom();
    const bool sharesDevice =
        GameManager::Instance()->gameTypeData.gameType == utilityScripts::MyGameType::PassAndPlay;

    std::optional<int> ownPlace;
    // Ids beyond the number of frames are not shown. Names and AvatarsImage share the index, so
    // they need at least as many entries as AvatarsMain.
    for (size_t place = 0; place < std::min(winnersId.size(), AvatarsMain.size()); ++place) {
        const networking::UserPtr user = room.GetUserById(winnersId[place]);
        // A player the room does not know leaves a gap and the others keep their place: with ids
        // 7, 3, 9 and 3 unknown, 9 is still shown third.
        if (!user) continue;
        AvatarsMain[place]->SetActive(true);
        Names[place]->SetText(user->UserName());
        gameplay::ShowAvatar(AvatarsImage[place], user->AvatarId(), user->UserId(), user->PlayerType());

        // By player id: an account id is whatever a peer says it is.
        if (user != room.TryGetClient() || sharesDevice) continue;
        const int pos = static_cast<int>(place) + 1;
        headline->SetText(pos == 1 ? "You win!" : "You came " + gameplay::OrdinalOf(pos));
        Names[place]->color = look::kGold;
        ownPlace = pos;
        UpdatePlayerRank(pos);
    }

    // On a shared device somebody at it has always won.
    if (sharesDevice) return Celebrate(true);
    // A local player who is not in the ranking gets a default Reward.
    const gameplay::Reward reward = ownPlace ? gameplay::RewardOf(*ownPlace) : gameplay::Reward{};
    if (reward.coins) {
        coinsWonText->SetText(fmt::format("+{}", *reward.coins));
        coinsWonText->GetObject().SetActive(true);
    }
    Celebrate(reward.isCelebrated);
}

void GameFinishWindowController::Celebrate(bool isCelebrated) {
    trophy->SetActive(isCelebrated);
    endParticles->GetObject().SetActive(isCelebrated);
    headline->color = isCelebrated ? look::kGold : look::kText;
    gameplay::PlayIfSoundOn(*WinSound, isCelebrated ? WinSound->clip : finishClip);
}

void GameFinishWindowController::UpdatePlayerRank(int pos) {
    gameplay::ClaimPrize(pos);
}

void GameFinishWindowController::OnButton(const std::string& buttonName) {
    if (buttonName == "Button-Replay") ReplayGame();
    if (buttonName == "Button-Leave") LeaveGame();
}

void GameFinishWindowController::ReplayGame() {
    // Set before leaving, so that whatever LeaveGame sets off already sees the wish to replay.
    GameManager::Instance()->replayGame = true;
    LeaveGame();
}

void GameFinishWindowController::LeaveGame() {
    GamePlayUiManager::Instance()->LeaveGame(false);
}

void GameFinishWindowController::DisableParticleEffects() {
    endParticles->Stop();
    endParticles->GetObject().SetActive(false);
}

void GameFinishWindowController::OnFrame() {
    const bool isReachable = engine::Device::IsReachable();
    // _lastNetworkState starts empty, so the first frame sets the button's colour; later frames do
    // so only when reachability changes.
    if (std::exchange(_lastNetworkState, isReachable) == isReachable) return;
    networkButton->ToggleButtonIntractabilityColor(isReachable);
}

}  // namespace qo::ludo::controller
