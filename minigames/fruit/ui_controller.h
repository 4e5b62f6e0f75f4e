#pragma once

#include <array>

#include "engine/core/object.h"

namespace FruitChopper {

/// Goes on to the menu after a moment.
class SplashScene : public engine::Component {
    void OnStart() override;
};

/// The menu: a tutorial on the first visit, then a wait for an opponent, and then the game.
class UIController : public engine::Component {
public:
    engine::Ref<engine::Object> tutorialPanel;
    engine::Ref<engine::Object> waitingPanel;
    engine::Ref<engine::Object> spinner;
    /// The player's, and the opponent's.
    std::array<engine::Ref<engine::Object>, 2> playersProfile;

    void PlayBtn();

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Routine WaitForOpponent();
};

}  // namespace FruitChopper
