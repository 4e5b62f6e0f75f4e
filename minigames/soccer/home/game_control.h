#pragma once

#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// What the stand-alone game remembers from scene to scene.
class GameControl : public engine::Component {
public:
    static inline Ref<GameControl> instance;

    bool tutorialFinish = false;
    /// The simulated opponent's masked number, such as 812XXXX950.
    std::string botMobileNumber;
    int botfirst3 = 0, botLast3 = 0;
    int testNegative = -10, testPositive = 5;

    void SetRandomBotNumber();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace SoccerStrike
