/*
 * Lets the player change sound and vibration during a game, return to it, or leave it. Init ties
 * the toggles to their handlers, Activate fills them from the stored settings, and button presses
 * arrive by name in OnButton. Leaving follows a set order: first the room, then a tournament's
 * report and exit or the way back to the menu, and last the reset of the shared session that the
 * earlier steps read.
 */
#include "chess/app/screens/pause_ui.h"

#include "chess/app/net/relay_manager.h"
#include "chess/app/screens/common_ui.h"
#include "chess/app/screens/game_view_ui.h"
#include "chess/app/screens/main_menu_ui.h"
#include "chess/app/screens/screens.h"
#include "chess/app/session/exit_game.h"
#include "chess/app/session/game_data.h"
#include "chess/app/session/global_constants.h"
#include "chess/app/session/qo_token_manager.h"
#include "chess/app/session/sounds.h"
#include "chess/game/board/board_position_handler.h"
#include "engine/device/settings.h"
#include "engine/net/network_view.h"
#include "framework/audio/audio_manager.h"

namespace ReDuzur {
namespace {

using Networking::Relay;

// Must run while the session still holds its gameType: IsOnline reads it, and ResetGameData sets
// it to None. The player's view is destroyed first because that goes over the network and needs
// the connection the later calls give up.
void LeaveRoom(const GameData& data) {
    if (Relay().IsConnected() && data.playerView) data.playerView->DestroyOverNetwork();
    if (!data.IsOnline()) return;
    Relay().SwitchMasterClient();
    Relay().CloseRoomAndLeave();
}

}  // namespace

void PauseUI::Init() {
    AppScreen::Init();
    _audioToggle->Changed.Listen(*this, &PauseUI::UpdateAudioSetting);
    vibrationToggle->Changed.Listen(*this, &PauseUI::UpdateVibrationSetting);
}

void PauseUI::Activate() {
    // Both settings default to 1, so a device with nothing stored yet shows both switches on.
    _audioToggle->SetOnQuietly(engine::Settings::GetInt("AudioSetting", 1) != 0);
    vibrationToggle->SetOnQuietly(engine::Settings::GetInt(GlobalConstants::HAPTIC_FEEDBACK, 1) != 0);
    AppScreen::Activate();
}

void PauseUI::OnResumeButtonClicked() {
    Close();
    ReturnBackKeyTo<GameViewUI>();
}

void PauseUI::OnLeaveButtonClicked() {
    GameData& data = Session();
    LeaveRoom(data);
    ChessEngine::Game::BoardPositionHandler::Instance()->ResetGameBoardPosition();
    if (data.IsTournament()) {
        // A finished game has had its report, or was a draw, which gets none.
        if (!data.isGameOver) {
            // This report must be started before ExitGame, because QuitToHost waits for the calls
            // pending at that point. Leaving with isGameOver false therefore counts as a loss.
            QoTokenManager::Instance()->OnFinishTournament(data.userID, data.accessToken,
                                                           data.tournamentContestId,
                                                           QoTokenManager::kLoserRank, data.isGuest);
        }
        ExitGame();
    } else {
        ShowScreen<MainMenuUI>();
        ShowScreen<CommonUI>();
    }
    HideScreen<GameViewUI>();
    ReDuzurEvents::RaiseOnGameReset();
    // Comes after LeaveRoom and the tournament branch, which still need the session's values.
    data.ResetGameData();
    CapturedPieceManager::Instance()->ResetCapturedPieces();
    Close();
}

void PauseUI::UpdateAudioSetting(bool isOn) {
    VTools::Sound::Core::AudioManager::Instance()->UpdateAudioSetting(isOn);
    PlayClick();
}

void PauseUI::UpdateVibrationSetting(bool isOn) {
    engine::Settings::SetInt(GlobalConstants::HAPTIC_FEEDBACK, isOn ? 1 : 0);
    PlayClick();
}

void PauseUI::ExitGame() {
    QuitToHost();
}

void PauseUI::OnButton(const std::string& name) {
    if (name == "Resume-Button") return OnResumeButtonClicked();
    if (name == "Leave-Button") return OnLeaveButtonClicked();
}

}  // namespace ReDuzur
