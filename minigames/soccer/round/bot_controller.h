#pragma once

#include "minigames/soccer/round/score_and_time_manager.h"

namespace SoccerStrike {

/// Hands in the round's result. The opponent's score is shown by the match itself.
class BotController : public engine::Component {
public:
    static inline Ref<BotController> instance;

    /// Ends the round with its present total; later calls do nothing.
    void ResultScreen() {
        const ScoreAndTimeManager& round = *ScoreAndTimeManager::instance;
        if (round.score != round.match->Score()) round.match->SetScore(round.score);
        round.match->End();
    }

    /// Adds to the total without reporting it.
    void ScoresEqual(int value) { ScoreAndTimeManager::instance->score += value; }

private:
    void OnCreate() override { instance = this; }
};

}  // namespace SoccerStrike
