/*
 * Builds the tutorial hint as a template: a bubble with an icon and a line of text, on a canvas of
 * its own, and the TutorialManager that drives it. Build creates the bubble hidden, then hands the
 * manager the objects, the text of each step and a callback that places the bubble for that step.
 */
#include "ludo/gameplay/scene/tutorial_scene.h"

#include "engine/ui/box.h"
#include "framework/look/look.h"
#include "ludo/gameplay/hud/tutorial_manager.h"
#include "ludo/gameplay/scene/table_style.h"

namespace qo::ludo::tutorial {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;

void Build(Ref<Object> root) {
    namespace order = gameplay::scene::order;
    const Ref<engine::Canvas> canvas = root->Add<engine::Canvas>(order::kTutorial);
    // The bubble lies over things the player is asked to tap, so its group must not take those
    // taps itself.
    root->Add<engine::Group>()->takesTaps = false;
    // Narrow enough to leave the corner with the version free.
    const auto bubble = look::Plate(look::SafeArea(root), "Tutorial", {850, 104}, look::kGold, 52).Hidden();
    look::Icon(bubble, "touch_app", 64, look::kIndigo).Dock(look::anchor::kLeft, {30, 0});
    look::PopInWhenShown(bubble);

    const Ref<TutorialManager> manager = root->Add<TutorialManager>();
    manager->_tutorialCanvas = root;
    manager->_tutorialOverlay = bubble;
    // At the table the bottom edge holds the player's own buttons, and the top has room below the balance.
    manager->_placeOverlay = [canvas, bubble = bubble.Root()](TutorialType type) {
        const bool atTable = type == TutorialType::DiceRoll || type == TutorialType::TokenSelection;
        // The dice and pawn hints use canvas 7, below the connection canvas at 8 and the screens
        // at 10. The menu hints use 30, above the notices at 15.
        canvas->sortOrder = atTable ? order::kTableHint : order::kTutorial;
        engine::BoxOf(bubble).SetSize({850, atTable ? 90.0f : 104.0f});
        look::placing::Dock(bubble, atTable ? look::anchor::kTop : look::anchor::kBottom,
                            atTable ? Vec2{0, 134} : Vec2{0, 14});
    };
    manager->_tutorialMessage =
        look::Body(bubble, "", {720, 96}).TextSize(38).Tinted(look::kIndigo).At(38, 0);
    manager->_tutorialSteps = {
        {TutorialType::MainScreen, "New here? Play the computer first."},
        {TutorialType::GameModeSelection, "Set the game up, then start."},
        {TutorialType::DiceRoll, "Tap your dice. A six frees a pawn."},
        {TutorialType::TokenSelection, "A six! Tap a glowing pawn."},
    };
}

}  // namespace

engine::Template TutorialTemplate() {
    return {"TutorialManager", Build};
}

}  // namespace qo::ludo::tutorial
