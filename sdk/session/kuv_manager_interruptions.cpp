// The part of KUVManager that deals with a player who leaves the app and with a lost connection.

#include "engine/core/time.h"
#include "sdk/server/arena_manager.h"
#include "sdk/session/kuv_manager.h"
#include "sdk/ui/kuv_timer.h"
#include "sdk/ui/network_indicator.h"

namespace KUVSDK {
namespace {

constexpr float kResumeDelaySeconds = 2;
constexpr std::string_view kOfflineText = "You are offline . Trying to reconnect ...";

void HideOfflineIndicator() {
    if (NetworkIndicator::IsActive()) NetworkIndicator::Create()->Hide();
}

}  // namespace

void KUVManager::OnFocus(bool focused) {
    if (!focused) {
        engine::Log::Info("Application paused..");
        gamePauseState = {sdkState, engine::Time::Real(), true};
        return;
    }
    if (std::exchange(gamePauseState.IsPaused, false) && !hasQuit_) {
        if (gamePauseState.state == SDKState::Game) {
            ChargePause(engine::Time::Real() - gamePauseState.pauseTime);
        } else if (gamePauseState.state == SDKState::Matchmaking) {
            EndForLeaving("Game Ended! due to leaving the app");
            EndGame.Raise();
            engine::Time::SetScale(0);
        }
    }
    engine::Log::Info("Application Resumed..");
}

void KUVManager::ChargePause(double secondsAway) {
    remainginPauseTime -= secondsAway;
    if (remainginPauseTime <= 0) {
        EndForLeaving("Game Ended! due to pause time out");
        HaltMatch();
        engine::Time::SetScale(0);
        return;
    }
    timerPopup->ShowPauseTimer(remainginPauseTime);
    pendingResume_.Stop();
    pendingResume_ = Run(AfterRealSeconds(kResumeDelaySeconds, [this] { ResumeGame(); }));
}

void KUVManager::ResumeGame() {
    timerPopup->HidePauseTimer();
    OnGameResume.Raise();
}

void KUVManager::EndForLeaving(const std::string& title) {
    ShowQuitPopup(title, "Please do not minimize app during a game.", "Quit");
    HideOfflineIndicator();
    Disconnect();
    LogOut();
}

void KUVManager::LogOut() {
    if (arenaManager) arenaManager->LogOut();
}

void KUVManager::ConnectionStatusChangeEvent(int status) {
    if (status != ArenaManager::kDisconnected) {
        HideOfflineIndicator();
        return;
    }
    // Whoever asked for the disconnection has already told the player why.
    if (arenaManager->ManualDisconnect) return;

    if (sdkState != SDKState::Matchmaking && sdkState != SDKState::Initializing) {
        // Every failed attempt comes here again, and must not wipe the countdown off the indicator.
        if (!NetworkIndicator::IsActive()) NetworkIndicator::Create()->SetMessage(std::string(kOfflineText));
        arenaManager->Reconnect();
        return;
    }

    EndForLostConnection();
}

void KUVManager::EndForLostConnection() {
    HideOfflineIndicator();
    Disconnect();
    if (arenaManager->IsNoMatchFound) {
        ShowQuitPopup("No Match Found.", "No Match Availale", "Okay");
    } else {
        ShowQuitPopup("Game Ended! as you disconnect from server",
                      "Make sure that you have a good network connectivity.", "Okay");
    }
    HaltMatch();
    LogOut();
}

void KUVManager::OnConnectionRetries(int retries) {
    if (retries > 0) {
        NetworkIndicator::Create()->SetMessage(fmt::format("{}{}", kOfflineText, retries));
        return;
    }
    HideOfflineIndicator();
    ShowQuitPopup("Game Ended! ", "Connection time out.", "Okay");
    HaltMatch();
    LogOut();
}

void KUVManager::HaltMatch() {
    // A match that has ended for good must not play on, and score, behind the popup that says so.
    if (sdkState != SDKState::Game) return;
    isMatchHalted_ = true;
    engine::Time::SetScale(0);
}

}  // namespace KUVSDK
