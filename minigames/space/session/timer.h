#pragma once

#include "minigames/common/match.h"

namespace SpaceShooter {

/// Runs the match's clock in game time. An asynchronous battle has none, and there this does nothing.
class Timer : public engine::Component {
public:
    static constexpr float kDefaultSeconds = 120;

    engine::Ref<minigames::Match> match;
    engine::Event<> TimerFinihsed;

    void StartTimer(float time = kDefaultSeconds);
    void Pause() { match->Clock().Stop(); }
    void Unpause();
    void UpdateUI();

private:
    void OnStart() override;

    bool started_ = false;
};

}  // namespace SpaceShooter
