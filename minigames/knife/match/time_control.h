#pragma once

#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/ui/label.h"
#include "minigames/common/match.h"

namespace KunaiThrow {

/// The course of a match in time: the start count, the clock, time spent away, the points and the end.
class TimeControl : public engine::Component {
public:
    static inline engine::Ref<TimeControl> instance;

    engine::Ref<minigames::Match> match;
    /// What the clock starts with, in seconds.
    float timeRemaining = 10;
    /// Each builds an object with a label.
    engine::Template displayScore;
    engine::Template negativeScore;
    engine::Template bonusScore;
    engine::Ref<engine::Object> scoreContent;
    /// For the count after time away.
    engine::Ref<engine::Object> startCounterPanel;
    engine::Ref<engine::Label> StartTimerDisplayText;

    /// From the end of the start count to the end of the match.
    bool gameStart = false;
    bool paused = false;
    /// Real time at the last pause, and the seconds that it lasted.
    double lastMinimize = 0;
    double timer = 0;
    std::string testingText = "Test";

    void StartGameCounter() { Run(GameCounter()); }
    /// A knife has stuck.
    void DisplayScore();
    /// An apple has been cut.
    void BonusScore();
    /// A knife has bounced.
    void DisplayNegativeScore() { Run(ScoreBounce()); }
    void DestoroyAllDisplayScores() { scoreContent->DestroyChildren(); }

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnPause(bool isPaused) override;
    void OnFocus(bool focused) override;

    void StartGame();
    void OnGameEnded();
    engine::Routine GameCounter();
    engine::Routine ScoreKnife();
    engine::Routine ScoreBounce();
    void Award(int points, const engine::Template& label);

    engine::Job lastBonus_;
};

}  // namespace KunaiThrow
