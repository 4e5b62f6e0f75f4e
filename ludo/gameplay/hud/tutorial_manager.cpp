/*
 * Keeps one hint overlay alive across scenes. Instance builds it on demand, OnCreate settles which
 * copy stays, and showing a step sets the text and places the overlay before switching it on,
 * until DisableTutorial hides it.
 */
#include "ludo/gameplay/hud/tutorial_manager.h"

#include "engine/core/scene.h"
#include "engine/ui/label.h"
#include "framework/text/string_color_extension.h"
#include "ludo/gameplay/scene/tutorial_scene.h"

namespace qo::ludo::tutorial {
namespace {

using StringColorExtension::ToAqua;
namespace Log = engine::Log;

std::string_view NameOf(TutorialType type) {
    switch (type) {
        case TutorialType::MainScreen: return "MainScreen";
        case TutorialType::GameModeSelection: return "GameModeSelection";
        case TutorialType::TokenSelection: return "TokenSelection";
        case TutorialType::DiceRoll: return "DiceRoll";
    }
    return {};
}

}  // namespace

engine::Ref<TutorialManager> TutorialManager::Instance() {
    // The result of Instantiate is dropped because OnCreate is relied on to store the new
    // component in `instance`. With none alive during a teardown the reference returned is empty,
    // so callers have to allow for that.
    if (!instance && !engine::Scene::IsTearingDown()) engine::Instantiate(TutorialTemplate());
    return instance;
}

void TutorialManager::OnCreate() {
    Log::Info("Tutorial Manager Start");
    if (instance) {
        GetObject().Destroy();
    } else {
        instance = this;
        GetObject().KeepAcrossScenes();
    }
    Log::Info("Tutorial Manager End");
}

void TutorialManager::ShowTutorialStep(TutorialType tutorialType) {
    Log::Info("{}{}", ToAqua("Tutorial Shown for "), NameOf(tutorialType));
    const auto step = std::ranges::find(_tutorialSteps, tutorialType, &TutorialStep::TutorialType);
    // A type without an entry in `_tutorialSteps` gets a blank message, yet the overlay is still
    // placed and shown.
    _tutorialMessage->SetText(step == _tutorialSteps.end() ? "" : step->TutorialMessage);
    if (_placeOverlay) _placeOverlay(tutorialType);
    _tutorialOverlay->SetActive(true);
    Log::Info("{}{} {}", ToAqua("Is Tutorial Active for :: "), NameOf(tutorialType),
              _tutorialOverlay->IsActive());
}

void TutorialManager::DisableTutorial() {
    Log::Info("{}", ToAqua("Tutorial Disabled"));
    _tutorialOverlay->SetActive(false);
}

void TutorialManager::InitMainCamera() {
    _tutorialCanvas->MoveToFront();
}

}  // namespace qo::ludo::tutorial
