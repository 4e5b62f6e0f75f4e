#include "minigames/match3d/start_session.h"

#include "minigames/match3d/game_manager.h"
#include "minigames/match3d/sound_manager.h"

namespace Match3D {

void StartSession::OnStart() {
    match->Started.Listen(*this, [] { GameManager::instance->OnGameStarted(); });
    match->Ended.Listen(*this, [] { SoundManager::instance->PauseMusic(); });
    GameManager::instance->AddSessionTime = [session = engine::Ref<StartSession>(this)](float seconds) {
        session->OnAddTime(seconds);
    };
}

void StartSession::OnAddTime(float seconds) {
    // The first segment's time starts the clock, so that it never shows an alarming 0:00.
    const minigames::MatchClock& clock = match->Clock();
    const double startingSeconds = match->IsAsync() ? 0 : gameDurationInSec;
    match->StartClock((clock.IsRunning() ? clock.SecondsLeft() : startingSeconds) + seconds);
}

}  // namespace Match3D
