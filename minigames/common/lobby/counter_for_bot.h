#pragma once

#include "minigames/common/lobby/match_making.h"

namespace minigames {

/// Counts a lobby's wait down once its tutorial is over, and opens the game well before the count ends.
class CounterForBot : public engine::Component {
public:
    static constexpr float kOpensWithSecondsLeft = 28;
    static inline engine::Ref<CounterForBot> instance;

    engine::Ref<MatchMaking> matchMaking;
    float timeRemaining = 10;
    engine::Ref<engine::Label> BotWaitingText;

private:
    void OnCreate() override { instance = this; }
    void OnFrame() override;
};

}  // namespace minigames
