#pragma once

#include "minigames/common/match.h"

namespace ColorsRoad {

/// Starts the run with the match, and ends each of the two when the other ends.
class StartSession : public engine::Component {
public:
    engine::Ref<minigames::Match> match;
    int gameDurationInSec = 90;

    /// Submits the score. Later calls do nothing.
    void OnEndGame();

private:
    void OnStart() override;
    void StartGame();

    bool isGameStarted = false;
};

}  // namespace ColorsRoad
