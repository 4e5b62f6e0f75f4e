#pragma once

#include "minigames/common/match.h"

namespace Match3D {

/// Starts the game with the match, and keeps its clock, which runs in every kind of contest.
class StartSession : public engine::Component {
public:
    engine::Ref<minigames::Match> match;
    /// Before the first segment's time is added. An asynchronous battle has only its segments' time.
    int gameDurationInSec = 60;

    void OnAddTime(float seconds);
    void OnEndGame() { match->End(); }

private:
    void OnStart() override;
};

}  // namespace Match3D
