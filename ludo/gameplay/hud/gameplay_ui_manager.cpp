/*
 * Runs the display around the table and the ways out of a game. The balance is shown on enable and
 * follows the wallet's signal until disable. A finished game, a kick-out, a lost connection and
 * the finish window's buttons all lead to LeaveGame, which does its work once, guarded by
 * _isLeaving. It shows a ranking still waiting, hands over the master role, abandons the seat and
 * clears the session, then loads the main scene or, for a tournament, returns to the host.
 */
#include "ludo/gameplay/hud/gameplay_ui_manager.h"

#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "engine/ui/label.h"
#include "ludo/framework/screen_factory.h"
#include "ludo/gameplay/hud/game_finish_window_controller.h"
#include "ludo/gameplay/hud/tutorial_manager.h"
#include "ludo/net/relay_gameplay_manager.h"
#include "ludo/net/relay_manager.h"
#include "ludo/screens/in_game_menus.h"
#include "ludo/screens/loading_screen.h"
#include "ludo/screens/settings_screen.h"
#include "ludo/screens/sign_in_popups.h"
#include "ludo/session/coin_manager.h"
#include "ludo/session/game_manager.h"
#include "ludo/session/stored_settings_constants.h"
#include "ludo/shell/audio_manager.h"
#include "ludo/shell/my_extensions.h"
#include "ludo/shell/scene_handler.h"

namespace qo::ludo::gameplay {
namespace {

using engine::Ref;
using engine::Seconds;
using game::GameManager;
using networking::RelayGameplayManager;
using networking::RelayManager;
using tutorial::TutorialManager;

constexpr double kFinishWindowDelaySeconds = 2;
constexpr double kBalanceDelaySeconds = 4;
constexpr double kMusicRestartSeconds = 0.25;
constexpr double kLeavingNoticeSeconds = 3;
constexpr double kLongestFlushSeconds = 2;

// Any reason other than LowPing is explained as inactivity.
const char* Explain(AbortReason reason) {
    return reason == AbortReason::LowPing ? "Dropped out of play due to low network connectivity"
                                          : "Dropped out of play due to inactivity";
}

const char* Explain(LostConnection cause) {
    return cause == LostConnection::SeatRunOut
               ? "The minute is up and your seat is gone, so the game has ended."
               : "The game could not be rejoined, so it has ended for you.";
}

void PlayButtonClick() {
    if (AudioManager::instance) AudioManager::instance->PlayButtonClick();
}

}  // namespace

void GamePlayUiManager::OnEnable() {
    CoinManager& wallet = *CoinManager::Instance();
    wallet.OnCoinsAmountChanges.Listen(*this, &GamePlayUiManager::UpdateCoins);
    // The signal reports changes, so the current balance is shown by hand. A fresh one is
    // requested after kBalanceDelaySeconds.
    UpdateCoins(wallet.GetCoinsAmount());
    UpdateCrystalCount();
    After(kBalanceDelaySeconds, [this] { UpdateCoinCount(); });
}

void GamePlayUiManager::OnDisable() {
    // The wallet may be gone before the HUD when the game shuts down.
    if (const Ref<CoinManager> wallet = CoinManager::Instance()) wallet->OnCoinsAmountChanges.Remove(*this);
}

void GamePlayUiManager::OnStart() {
    if (AudioManager::instance) Run(RestartMusic());
}

// Switches the music off after 0.25 seconds and on again 0.25 seconds later, so it is back about
// half a second after the start.
engine::Routine GamePlayUiManager::RestartMusic() {
    co_await Seconds(kMusicRestartSeconds);
    // Owned by the audio manager, so that leaving the table just now cannot leave it switched off.
    const Ref<AudioManager> audio = AudioManager::instance;
    audio->SetEnabled(false);
    audio->After(kMusicRestartSeconds, [audio] { audio->SetEnabled(true); });
}

// The ranking waits in _unshownRanking for the delay. A player who leaves within those 2 seconds
// gets it at once from LeaveGame.
void GamePlayUiManager::OnGameComplete(std::vector<int> winners) {
    if (_isLeaving) return;
    TutorialManager::Instance()->DisableTutorial();
    _unshownRanking = std::move(winners);
    After(kFinishWindowDelaySeconds, [this] { ShowFinishWindow(); });
}

void GamePlayUiManager::ShowFinishWindow() {
    // Taking the ranking out means it is shown once: if LeaveGame shows it after 1 second, the
    // timer at 2 seconds finds it empty and returns.
    const std::vector<int> ranking = std::exchange(_unshownRanking, {});
    if (ranking.empty()) return;
    ScreenFactory::Instance()->Activate<controller::GameFinishWindowController>()->SetWinners(ranking);
    // When the player is leaving, LeaveGame leaves the voice room itself, with a callback that
    // ExitWhenFlushed depends on.
    if (!_isLeaving) LeaveVoiceRoom({});
}

void GamePlayUiManager::LeaveVoiceRoom(std::function<void()> onFinish) {
    GameManager& session = *GameManager::Instance();
    if (!session.voiceRoomID.empty()) return session.LeaveVoiceRoom(std::move(onFinish));
    // With no voice room there is nothing to wait for, so the callback runs at once.
    if (onFinish) onFinish();
}

void GamePlayUiManager::LeaveGame(bool /*finishWindow*/) {
    // Set before anything else, because the steps below and open notices can lead back here. It
    // also tells ShowFinishWindow that the player is leaving.
    if (std::exchange(_isLeaving, true)) return;
    // A place that was won because the others left is claimed by the window alone.
    ShowFinishWindow();
    // The master role is handed over while the player is still in the room, before the seat is
    // abandoned.
    RelayManager::Instance()->SwitchMasterClient();
    RelayGameplayManager::Instance()->AbandoneGame(AbortReason::Inactivity);

    const char* const gamesKey = common::StoredSettingsConstants::GAMES_PLAYED;
    engine::Settings::SetInt(gamesKey, engine::Settings::GetInt(gamesKey, 1) + 1);
    engine::Settings::Save();

    GameManager& session = *GameManager::Instance();
    session.logged = false;
    session.resetAllData();
    // The voice room may answer after the HUD is gone, so the callback holds a Ref and checks it.
    LeaveVoiceRoom([hud = Ref<GamePlayUiManager>(this)] {
        if (hud) hud->_hasLeftVoiceRoom = true;
    });
    TutorialManager::Instance()->DisableTutorial();
    ScreenFactory::Instance()->Activate<ui::LoadingScreen>();
    if (!session.IsTournament()) return LoadMainScene();
    Run(ExitWhenFlushed());
}

// Waits until the voice room is left, no coin result is pending and the relay room is left, but
// for no more than 2 seconds of real time. Starting at 100.0, it quits at the first frame from
// 102.0 on, even if something is still pending.
engine::Routine GamePlayUiManager::ExitWhenFlushed() {
    // The host may end the module at the quit call, with all that it has not sent yet.
    const double deadline = engine::Time::Real() + kLongestFlushSeconds;
    const auto isFlushed = [this] {
        return _hasLeftVoiceRoom && !CoinManager::Instance()->IsResultPending() &&
               !RelayManager::Instance()->IsInRoom();
    };
    while (!isFlushed() && engine::Time::Real() < deadline) co_await engine::NextFrame();
    Exit();
}

void GamePlayUiManager::Exit() {
    engine::Log::Error("should exit");
    engine::Log::Info("Quit Called...");
    engine::Device::QuitToHost();
}

void GamePlayUiManager::LoadMainScene() {
    SceneHandler::Instance()->ActivateMainScene();
}

// Only shows the reason. The game is left when KickOutWindowExit runs.
void GamePlayUiManager::LeaveTheGame(AbortReason abortReason) {
    if (_isLeaving) return;
    TutorialManager::Instance()->DisableTutorial();
    kickOutText->SetText(Explain(abortReason));
    kickOutWindow->SetActive(true);
}

void GamePlayUiManager::KickOutWindowExit() {
    kickOutWindow->SetActive(false);
    LeaveGame(false);
}

// Takes the place of a kick-out notice that is still open, and leaves by itself after
// lostConnectionNoticeSeconds.
void GamePlayUiManager::LeaveForLostConnection(LostConnection cause) {
    if (_isLeaving) return;
    TutorialManager::Instance()->DisableTutorial();
    kickOutWindow->SetActive(false);
    // A question whether to leave, left open, is answered now.
    ScreenFactory::Instance()->Deactivate<ui::GameMenuScreen>();
    lostConnectionText->SetText(Explain(cause));
    lostConnectionWindow->SetActive(true);
    // A table that nobody can play on any more is not left standing, should the player look away.
    After(lostConnectionNoticeSeconds, [this] { LostConnectionWindowExit(); });
}

// If the notice is closed before its timer runs out, the timer's later call stops at the guard in
// LeaveGame.
void GamePlayUiManager::LostConnectionWindowExit() {
    lostConnectionWindow->SetActive(false);
    LeaveGame(false);
}

engine::Routine GamePlayUiManager::LeaveRoutine(AbortReason abortReason) {
    // The open popup serves as the lock: a second call while the notice is up ends here, so one
    // countdown runs at a time.
    if (leavingGamePopup->IsActive()) co_return;
    leavingGameText->SetText(Explain(abortReason));
    leavingGamePopup->SetActive(true);
    co_await Seconds(kLeavingNoticeSeconds);
    leavingGamePopup->SetActive(false);
    LeaveGame(false);
}

// Reacts to the local player's seat alone; others leaving does not end this connection. The
// listener is removed first, so that going out of the room cannot bring the event back here.
// Leaving the room is also what ExitWhenFlushed waits for.
void GamePlayUiManager::OnAbandonedGame(int actorNo, AbortReason /*reason*/) {
    if (actorNo != RelayManager::Instance()->CurrentPlayerActorNo()) return;
    RelayGameplayManager::onPlayerAbortGame.Remove(*this);
    RelayManager::Instance()->LeaveRoomAndDisconnect();
}

void GamePlayUiManager::UpdateCoinCount() {
    // The balance arrives through OnCoinsAmountChanges.
    const GameManager& session = *GameManager::Instance();
    CoinManager::Instance()->GetCoinsAmountReq(session.userID, session.accessToken, session.isGuest, {}, {});
}

void GamePlayUiManager::UpdateCoins(std::int64_t amount) {
    coinsCountText->SetText(CoinManager::ToText(amount));
}

// Shows the wallet's lives. Unlike the coins, they have no listener here and are read when the HUD
// is enabled.
void GamePlayUiManager::UpdateCrystalCount() {
    livesText->SetNumber(CoinManager::Instance()->GetLivesData());
}

std::string GamePlayUiManager::ConvertNumber(int num) {
    return MyExtensions::Abbreviated(num);
}

void GamePlayUiManager::ShowGameMenu() {
    PlayButtonClick();
    ScreenFactory::Instance()->Activate<PauseMenuUI>();
}

void GamePlayUiManager::ShowSettingsScreen() {
    PlayButtonClick();
    ScreenFactory::Instance()->Deactivate<ui::GamePlayOverlay>();
    ScreenFactory::Instance()->Activate<ui::SettingsScreen>();
}

void GamePlayUiManager::ActivateInvalidSessionPopup() {
    invalidSessionPopup->Activate();
}

}  // namespace qo::ludo::gameplay
