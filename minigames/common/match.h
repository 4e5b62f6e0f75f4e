#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "minigames/common/match_clock.h"
#include "sdk/data/kuv_score.h"

namespace engine {
class Speaker;
}

namespace minigames {

class MatchHud;

/// One match of a mini-game, and the game's only line to the tournament session: it hears the start, runs
/// the clock, reports score and lives, and submits one result, equal to the score on screen.
/// In a scene opened without a session, it starts by itself and submits to nobody.
class Match : public engine::Component {
public:
    static constexpr int kLives = 3;

    /// The match of the scene; empty in a scene without one.
    static engine::Ref<Match> Current() { return current; }

    /// The match begins, and the players are on show.
    engine::Event<> Started;
    /// Play is over and the score is frozen: stop spawners and input. Raised once, before the submit.
    engine::Event<> Ended;
    /// The session says that the game is over, which a game may take as a reason to End.
    engine::Event<> EndedByServer;

    engine::Ref<MatchHud> hud;
    /// Plays from the start to the end.
    engine::Ref<engine::Speaker> music;
    /// The match ends when no more than this is left on the clock.
    float endsWithSecondsLeft = 0;
    std::function<std::string(double secondsLeft)> formatClock = FormatMinutesAndSeconds;
    /// An asynchronous battle has no clock unless this is set.
    bool clockRunsInAsyncBattle = false;
    /// Game seconds between the end and the submit, for a last effect to be seen.
    float submitDelaySeconds = 0;
    bool ignoresSoundSetting = false;

    /// Between Started and Ended. Play input counts only then.
    bool IsPlaying() const { return isGameStarted && !isGameEnded; }
    bool HasEnded() const { return isGameEnded; }
    /// False in a scene opened without a session, which may offer its own menu and retry.
    bool IsTournament() const;
    bool IsAsync() const;
    bool IsSoundOn() const;
    /// The local player first; empty before the start.
    const std::vector<KUVSDK::KUVPlayer>& Players() const { return players_; }

    /// The match ends when it runs out. Does nothing in an asynchronous battle that has no clock.
    void StartClock(double seconds, MatchClock::Base base = MatchClock::Base::RealTime);
    MatchClock& Clock() { return clock_; }

    int Score() const { return score_; }
    /// Shows and reports the new total. Both are ignored unless the match is playing.
    void SetScore(int total);
    void AddScore(int points) { SetScore(score_ + points); }

    int LivesLost() const { return livesLost_; }
    /// In an asynchronous battle a fault costs a life, and the last one ends the match; elsewhere, nothing.
    void LoseLife() { SetLivesLost(livesLost_ + 1); }
    /// The same for a game that counts its own faults; an unchanged count is reported again.
    void SetLivesLost(int count);

    /// Ends play and submits the score after `submitDelaySeconds`. Later calls do nothing.
    void End();

private:
    void OnCreate() override { current = this; }
    void OnStart() override;
    void OnFrame() override;

    void StartGame(const std::vector<KUVSDK::KUVPlayer>& players, const std::string& roomName);
    void ShowClock();
    void Submit();

    static inline engine::Ref<Match> current;

    std::vector<KUVSDK::KUVPlayer> players_;
    MatchClock clock_;
    int score_ = 0;
    int livesLost_ = 0;
    bool isGameStarted = false;
    bool isGameEnded = false;
};

/// Plays a clip once, unless the player has switched the game's sound off.
void PlaySound(const engine::Sound& sound, float volume = 1, float pitch = 1);
inline void PlaySound(const char* name, float volume = 1, float pitch = 1) {
    PlaySound(engine::Sound(name), volume, pitch);
}

}  // namespace minigames
