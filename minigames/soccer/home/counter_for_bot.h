#pragma once

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "minigames/soccer/home/game_control.h"

namespace SoccerStrike {

/// Counts down during the search, and opens the game well before the count is over.
class CounterForBot : public engine::Component {
public:
    static constexpr float kOpensWithSecondsLeft = 28;
    static inline Ref<CounterForBot> instance;

    float timeRemaining = 10;
    Ref<engine::Label> BotWaitingText;

private:
    void OnCreate() override { instance = this; }

    void OnFrame() override {
        if (!GameControl::instance->tutorialFinish || timeRemaining <= 0) return;
        timeRemaining -= engine::Time::Delta();
        BotWaitingText->SetNumber(static_cast<int>(timeRemaining));
        if (timeRemaining <= kOpensWithSecondsLeft) engine::Scene::Load("GameScene");
    }
};

}  // namespace SoccerStrike
