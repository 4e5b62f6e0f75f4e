// A seat's buttons and markers.

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "ludo/framework/screen_factory.h"
#include "ludo/gameplay/rules/global_constants.h"
#include "ludo/gameplay/seats/player.h"
#include "ludo/gameplay/seats/player_manager.h"
#include "ludo/gameplay/seats/player_operations.h"
#include "ludo/net/game_room.h"
#include "ludo/rest/rest_api_methods.h"
#include "ludo/screens/in_game_menus.h"
#include "ludo/screens/loading_screen.h"
#include "ludo/screens/profile_screens.h"
#include "ludo/session/game_manager.h"

namespace qo::ludo::gameplay {

using engine::Ref;
using game::GameManager;
namespace Log = engine::Log;

// Needs ludoGameRoom to be set already. The undo button is visible from the start in rooms that
// allow it, but stays dead until the seat's operations enable it after a roll. A seat without an
// autoplay toggle keeps the _autoPlayValue it has, which starts out as true.
void Player::SetUpControls() {
    const GameManager& session = *GameManager::Instance();
    const bool hasVoice = ludoGameRoom->CanShowChat;
    // Everyone enters the voice room muted; the others' changes are announced from then on.
    muteImage->SetActive(hasVoice && (!IsMe() || session.isVoiceMuted));
    if (speakerMuteImage) speakerMuteImage->SetActive(session.isSpeakerMuted);
    if (chatButton) chatButton->GetObject().SetActive(hasVoice);
    if (speakerButton) speakerButton->GetObject().SetActive(hasVoice);
    if (autoplayToggle) _autoPlayValue = autoplayToggle->IsOn();
    if (undoButton) {
        undoButton->GetObject().SetActive(ludoGameRoom->CanShowUndo);
        undoButton->SetInteractable(false);
    }
}

// The toggle needs both conditions: it stays hidden during the seat's own turn if the room has no
// autoplay.
void Player::ShowTurn(bool isItsTurn) {
    for (const Ref<engine::Object>& marker : turnMarkers) marker->SetActive(isItsTurn);
    if (autoplayToggle) autoplayToggle->GetObject().SetActive(isItsTurn && ludoGameRoom->CanShowAutoplay);
}

void Player::UpdateAutoPlayCount(int count) {
    constexpr int kLimit = GlobalConstants::maxAutoplayCount;
    // Once the limit has been shown, this test turns away every later count, lower ones included.
    // An unchanged count returns here too, so the label is rewritten only when its text changes.
    if (!ludoGameRoom->CanShowAutoplay || _shownAutoPlayCount == kLimit || _shownAutoPlayCount == count)
        return;
    _shownAutoPlayCount = std::min(count, kLimit);
    autoplayCounter->SetText(fmt::format("{}/{}", _shownAutoPlayCount, kLimit));
    // A count of 0 hides the label instead of showing a zero.
    autoplayCounter->GetObject().SetActive(_shownAutoPlayCount > 0);
}

void Player::OnAutoPlayToggle(bool value) {
    Log::Info("Tag::GamePlay::- UI autoPlay toggle  : PlayerId={}, Autoplay toggle={} ", playerId, value);
    PlayerManager::Instance()->SendAutoplayToggleValue(playerId, value);
    _autoPlayValue = value;
}

// The outcome depends on who plays the seat: the base operation does nothing, and only the one for
// a seat on this device rolls again.
void Player::UndoDiceRoll() {
    Log::Info("Tag::GamePlay::- UI undo roll dice  : PlayerId={} ", playerId);
    playerOperation->UndoDiceRoll();
}

void Player::OnRecievePlayerMute(bool isMute) {
    muteImage->SetActive(isMute);
}

void Player::OnClickVoiceButton() {
    // The button stays closed until the callback runs, so a second tap cannot ask for another
    // change while the first is under way.
    chatButton->SetInteractable(false);
    const Ref<GameManager> session = GameManager::Instance();
    session->MuteAndUnMuteVoiceRoom(!session->isVoiceMuted, [seat = Ref<Player>(this), session] {
        // The answer can come after the seat is gone, hence the test before its members are
        // touched.
        if (!seat) return;
        seat->chatButton->SetInteractable(true);
        // Reads the session's state as it is now, not the value that was asked for, so the image
        // and the announcement agree with the session.
        seat->muteImage->SetActive(session->isVoiceMuted);
        PlayerManager::Instance()->SetPlayerMute(seat->playerId, session->isVoiceMuted);
    });
}

// Works like the voice button, except that the result is not announced: the speaker setting
// concerns only this device.
void Player::OnClickSpeakerButton() {
    speakerButton->SetInteractable(false);
    const Ref<GameManager> session = GameManager::Instance();
    session->UserSpeakerVoiceRoom(!session->isSpeakerMuted, [seat = Ref<Player>(this), session] {
        if (!seat) return;
        seat->speakerButton->SetInteractable(true);
        seat->speakerMuteImage->SetActive(session->isSpeakerMuted);
    });
}

void Player::OnClickPlayerInfo() {
    // An id below 0 means that nobody sits here, so there is no user to look up.
    if (!ludoGameRoom || !ludoGameRoom->CanShowPlayerInfo || playerId < 0) return;
    Log::Info("Tag::GamePlay::- UI opponent info  : PlayerId={} ", playerId);
    const networking::UserPtr user = ludoGameRoom->GetUserById(playerId);
    // Passes a copy on purpose. OnUpdateUserInfo replaces the user's UserGameInfo and goes on
    // reading its argument, which would dangle if it referred to the old object.
    if (user->UserGameInfo) return OnUpdateUserInfo(restapi::UserInfoResponse(*user->UserGameInfo));

    ScreenFactory::Instance()->Activate<ui::LoadingScreen>();
    const Ref<Player> seat = this;
    restapi::RestApiMethods::Instance().UserInfo(
        user->UserId(),
        [seat](restapi::RequestType code) {
            if (seat) seat->OnFailure(code);
        },
        [seat](const restapi::UserInfoResponse& response) {
            if (seat) seat->OnUpdateUserInfo(response);
        });
}

void Player::OnUpdateUserInfo(const restapi::UserInfoResponse& response) {
    // Kept with the user, so that the next tap on this seat shows the profile without a request.
    ludoGameRoom->GetUserById(playerId)->UserGameInfo = std::make_shared<restapi::UserInfoResponse>(response);
    ScreenFactory& screens = *ScreenFactory::Instance();
    screens.Deactivate<ui::LoadingScreen>();
    // The panel gets its details before it is activated, so it does not open with those of the
    // previous opponent.
    screens.GetPanel<ui::OpponentProfileScreen>()->UpdateUserDetails(response);
    screens.Deactivate<ui::GamePlayOverlay>();
    screens.Activate<ui::OpponentProfileScreen>();
}

// Nothing is stored for the user, so another tap sends the request again. The logged number is the
// type of the request that failed.
void Player::OnFailure(restapi::RequestType code) {
    ScreenFactory::Instance()->Deactivate<ui::LoadingScreen>();
    ui::ReturnBackKeyToTable();
    Log::Warning("{}", static_cast<int>(code));
}

}  // namespace qo::ludo::gameplay
