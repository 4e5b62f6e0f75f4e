#pragma once

#include "minigames/common/match.h"
#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// Runs the round within the match: the start count, the clock with its bonus target, and the score.
class ScoreAndTimeManager : public engine::Component {
public:
    static inline Ref<ScoreAndTimeManager> instance;

    /// Raised when the start count is over and shooting may begin.
    engine::Event<> KickOff;

    Ref<minigames::Match> match;
    /// The length of the round, until the match's clock takes it over.
    float timeRemaining = 10;
    int score = 0;
    /// Shows the last gain above the goal.
    Ref<engine::WorldText> goal3dText;
    /// The bonus target, and the notice that it was hit.
    Ref<Object> extraTimer;
    Ref<Object> extraTimerText;
    /// The count after an absence.
    Ref<Object> startCounterPanel;
    Ref<engine::Label> StartTimerDisplayText;

    void GameStart();
    /// Takes all the time that is left, so that the clock ends the round.
    void EndGame() { AddTime(-SecondsLeft()); }
    /// Does nothing once the round is over.
    void UpdateScore(int points);
    void TimerIncreased();
    void StartCounter();
    void RestartGame();
    /// Whole seconds, rounded down.
    static std::string DisplayTime(double seconds);

private:
    void OnCreate() override;
    void OnPause(bool isPaused) override;
    void OnFocus(bool focused) override;

    void StartGame();
    double SecondsLeft() const;
    void AddTime(double seconds);
    void ShowGain(int points);
    void SlideBonusTarget(float x);
    engine::Routine CountToStart();
    engine::Routine TimerMoveLeftRight();
    engine::Routine ShowBonusNotice();

    bool paused = false;
    /// In real seconds.
    double lastMinimize = 0;
    engine::Job startCount_;
    engine::Job resumeCount_;
};

}  // namespace SoccerStrike
