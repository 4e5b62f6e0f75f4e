#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Label;
}

namespace qo::ludo::tutorial {

enum class TutorialType { MainScreen = 0, GameModeSelection = 1, TokenSelection = 2, DiceRoll = 3 };

/// One hint.
struct TutorialStep {
    tutorial::TutorialType TutorialType;
    std::string TutorialMessage;
};

/// Shows one hint at a time over everything else, and lets taps through. It outlives scenes.
/// Those who ask for a step also store that it has been seen.
class TutorialManager : public engine::Component {
public:
    /// The first that was created. One is built if there is none, except during a teardown.
    static engine::Ref<TutorialManager> Instance();

    engine::Ref<engine::Object> _tutorialOverlay;
    engine::Ref<engine::Label> _tutorialMessage;
    std::vector<TutorialStep> _tutorialSteps;
    engine::Ref<engine::Object> _tutorialCanvas;
    /// Moves the overlay to where the step's screen leaves room for it.
    std::function<void(TutorialType)> _placeOverlay;

    void ShowTutorialStep(TutorialType tutorialType);
    void DisableTutorial();
    /// Puts the overlay in front of whatever has been built since.
    void InitMainCamera();

private:
    void OnCreate() override;

    static inline engine::Ref<TutorialManager> instance;
};

}  // namespace qo::ludo::tutorial
