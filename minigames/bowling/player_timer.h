#pragma once

#include "engine/core/component.h"
#include "engine/ui/slider.h"

namespace minigames {
class Match;
}

namespace bowling {

class score;

/// Starts the game with the match, and runs the clock of each roll. A roll that is not thrown in time is
/// scored with the pins as they stand.
class PlayerTimer : public engine::Component {
public:
    engine::Ref<minigames::Match> match;
    engine::Ref<score> scoreObj;
    engine::Ref<engine::Slider> playerTimerSlider;
    /// Seconds for each roll.
    int timeOut = 0;

    /// The roll has been thrown or has timed out.
    bool playerplayed = false;
    float remainingTime = 0;

    void OnStartNewRoll();

private:
    void OnStart() override;
    void OnFrame() override;
    void StartGame();
};

}  // namespace bowling
