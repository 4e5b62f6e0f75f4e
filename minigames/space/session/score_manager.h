#pragma once

#include "engine/core/object.h"
#include "minigames/common/match.h"

namespace SpaceShooter {

/// Turns kills and hits into points.
class ScoreManager : public engine::Component {
public:
    static constexpr int kPenalty = 100;
    static inline engine::Ref<ScoreManager> instance;

    engine::Ref<minigames::Match> match;
    /// Where in the world a penalty is shown.
    engine::Ref<engine::Object> scoreTxtAnim;
    float multiplier = 1;

    int Score() const { return match->Score(); }
    void SetMultiplier(float value) { multiplier = value; }
    void IncreaseScore(int score);
    /// Takes the penalty, unless the score is too low to pay all of it.
    void DecreaseScore();
    void UpdatePlayerUI();
    /// The match shows the opponent's score by itself.
    void UpdateOpponentScore(int /*score*/) {}

private:
    void OnStart() override;
};

}  // namespace SpaceShooter
