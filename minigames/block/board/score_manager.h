#pragma once

#include "engine/ui/label.h"
#include "minigames/block/singleton.h"

namespace BlockBuilder {

/// The score of the game on the board.
class ScoreManager : public Singleton<ScoreManager> {
public:
    engine::Ref<engine::Label> txtScore;
    engine::Ref<engine::Label> highScore;
    /// The floating "+N".
    engine::Ref<engine::Object> scoreAnimator;
    engine::Ref<engine::Label> txtAnimatedText;

    /// Also reports the new total to the tournament.
    void AddScore(int scoreToAdd, bool doAnimate);
    int GetScore() const { return Score; }

    /// The stored best of the present mode.
    static int BestScore();

private:
    void OnRegistered() override;
    void ShowFloatingScore(int points);
    engine::Routine CountUp(int from);

    int Score = 0;
    engine::Job countUp_;
};

}  // namespace BlockBuilder
