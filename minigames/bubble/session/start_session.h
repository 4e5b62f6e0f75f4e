#pragma once

#include "engine/core/component.h"

namespace engine {
class Animator;
}

namespace BubbleShooter {

class GameplayController;

/// Starts and stops the game with its match.
class StartSession : public engine::Component {
public:
    engine::Ref<GameplayController> gameplayController;
    /// On an inactive object, with the state "FadeIn".
    engine::Ref<engine::Animator> fade;
    int gameDurationInSec = 0;

private:
    void OnStart() override;

    void StartGame();
    void OnEndGame();
};

}  // namespace BubbleShooter
