#include "ludo/gameplay/scene/tutorial_scene.h"

#include "framework/look/look.h"
#include "ludo/gameplay/hud/tutorial_manager.h"
#include "ludo/gameplay/scene/table_style.h"

namespace qo::ludo::tutorial {
namespace {

using engine::Object;
using engine::Ref;

void Build(Ref<Object> root) {
    root->Add<engine::Canvas>(gameplay::scene::order::kTutorial);
    root->Add<engine::Group>()->takesTaps = false;
    const auto bubble = look::Plate(look::SafeArea(root), "Tutorial", {1000, 104}, look::kGold, 52)
                            .Dock(look::anchor::kBottom, {0, 14})
                            .Hidden();
    look::Icon(bubble, "touch_app", 64, look::kIndigo).Dock(look::anchor::kLeft, {30, 0});
    look::PopInWhenShown(bubble);

    const Ref<TutorialManager> manager = root->Add<TutorialManager>();
    manager->_tutorialCanvas = root;
    manager->_tutorialOverlay = bubble;
    manager->_tutorialMessage =
        look::Body(bubble, "", {870, 96}).TextSize(40).Tinted(look::kIndigo).At(38, 0);
    manager->_tutorialSteps = {
        {TutorialType::MainScreen, "New here? Try a game against the computer."},
        {TutorialType::GameModeSelection, "Set the game up your way, then start."},
        {TutorialType::DiceRoll, "Tap your dice. A six brings a pawn out."},
        {TutorialType::TokenSelection, "A six! Tap a glowing pawn to move it."},
    };
}

}  // namespace

engine::Template TutorialTemplate() {
    return {"TutorialManager", Build};
}

}  // namespace qo::ludo::tutorial
