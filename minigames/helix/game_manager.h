#pragma once

#include "minigames/common/match.h"

namespace HelixJump {

class BallController;

/// Runs a match of the helix tower, and keeps its score.
class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> instance;

    engine::Ref<minigames::Match> match;
    engine::Ref<BallController> ballController;
    float gameTimeInSec = 60;

    /// A gain is multiplied by the rings passed in this drop. The score never falls below 0.
    void AddScore(int points);
    void OnPassLevel();
    /// Whether this drop is deep enough to smash the ring that ends it.
    static bool CanDestroyAnyLvl();
    void OnEndGame() { match->End(); }
    static void RestartLevel();

private:
    void OnCreate() override;

    void StartGame();
};

}  // namespace HelixJump
