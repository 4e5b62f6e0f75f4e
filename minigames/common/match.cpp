#include "minigames/common/match.h"

#include "engine/audio/audio.h"
#include "engine/audio/speaker.h"
#include "minigames/common/match_hud.h"
#include "sdk/host/current_config.h"
#include "sdk/session/kuv_manager.h"

namespace minigames {
namespace {

using KUVSDK::CurrentConfig;
using KUVSDK::KUVManager;

/// Null in a scene opened without one.
KUVManager* Session() {
    KUVManager* manager = KUVManager::Instance.Get();
    return manager && manager->HasSession() ? manager : nullptr;
}

}  // namespace

bool Match::IsTournament() const {
    return Session() != nullptr;
}

bool Match::IsAsync() const {
    return Session() && CurrentConfig().IsAsyncBattle();
}

bool Match::IsSoundOn() const {
    return ignoresSoundSetting || CurrentConfig().GameSoundOn;
}

void Match::OnStart() {
    const engine::Ref<KUVManager> manager = KUVManager::Instance;
    if (!manager || (!manager->HasSession() && !manager->sdkSetting.Debug)) {
        // A frame later, so that every start step has had its chance to listen.
        After(0, [this] { StartGame({{.DisplayName = CurrentConfig().Profile.name, .IsLocal = true}}, {}); });
        return;
    }
    manager->StartGame.Listen(*this, &Match::StartGame);
    manager->EndGame.Listen(*this, [this] { EndedByServer.Raise(); });
    manager->OnScoreChanged.Listen(*this, [this](const std::vector<KUVSDK::KUVScore>& scores) {
        if (!scores.empty()) hud->ShowOpponentScore(scores.front().Score);
    });
}

void Match::StartGame(const std::vector<KUVSDK::KUVPlayer>& players, const std::string& /*roomName*/) {
    if (std::exchange(isGameStarted, true)) return;
    players_ = players;
    // The SDK has an overlay of its own for an asynchronous battle, whose players are only stand-ins.
    if (!IsAsync()) hud->ShowPlayers(players);
    if (music && IsSoundOn()) music->Play();
    Started.Raise();
}

void Match::StartClock(double seconds, MatchClock::Base base) {
    if (!IsPlaying() || (IsAsync() && !clockRunsInAsyncBattle)) return;
    clock_.Start(seconds, base);
    ShowClock();
}

void Match::OnFrame() {
    if (!IsPlaying() || !clock_.IsRunning()) return;
    // The session has ended behind its popup; a clock on real time would otherwise run on, and end the match.
    if (Session() && Session()->IsMatchHalted()) {
        clock_.Stop();
        return;
    }
    ShowClock();
    if (clock_.SecondsLeft() <= endsWithSecondsLeft) End();
}

void Match::ShowClock() {
    hud->ShowClock(formatClock(clock_.SecondsLeft()), clock_.SecondsLeft());
}

void Match::SetScore(int total) {
    if (!IsPlaying()) return;
    score_ = total;
    hud->ShowScore(total);
    if (Session()) Session()->UpdateScore(total);
}

void Match::SetLivesLost(int count) {
    if (!IsPlaying() || !IsAsync()) return;
    livesLost_ = count;
    Session()->OnLoseAsyncLive(count);
    if (livesLost_ >= kLives) End();
}

void Match::End() {
    if (!IsPlaying()) return;
    isGameEnded = true;
    clock_.Stop();
    if (music) music->Stop();
    Ended.Raise();
    if (submitDelaySeconds > 0) {
        After(submitDelaySeconds, [this] { Submit(); });
    } else {
        Submit();
    }
}

void Match::Submit() {
    if (!Session()) return;
    Session()->SubmitResult(score_);
    // Against people the session stays in its game state until the last of them has finished.
    if (Session()->sdkState == KUVSDK::SDKState::Game) hud->ShowWaitingForOthers();
}

void PlaySound(const engine::Sound& sound, float volume, float pitch) {
    const engine::Ref<Match> match = Match::Current();
    if (match ? match->IsSoundOn() : CurrentConfig().GameSoundOn) engine::Audio::Play(sound, volume, pitch);
}

}  // namespace minigames
