/*
 * Builds the canvas that helps the player throw: an arrow that sways above the ball and a hand
 * that acts out the swing. Each builder makes an area at or near the ball's resting place, sets
 * its pictures relative to that area, and fills in the fields of the component it adds.
 * AddThrowGuides then hands both components to the ball.
 */
#include "framework/look/look.h"
#include "minigames/bowling/ball.h"
#include "minigames/bowling/scenes.h"
#include "minigames/bowling/slider_behaviour.h"
#include "minigames/bowling/swing_tutorial.h"

namespace bowling {
namespace {

using engine::Object;
using engine::Ref;
using engine::Sprite;
using engine::Vec2;

/// Where the ball at rest is seen, from the middle of a screen of any shape.
constexpr float kBallY = -445;
constexpr float kShaftLength = 420;

Ref<SliderBehaviour> AddCurveSlider(Ref<Object> canvas) {
    const auto root = look::Area(canvas, "CurveSlider", {600, 600}).At(0, kBallY + 30).Hidden();
    look::PopInWhenShown(root);
    look::Picture(root, "bowling/gauge", {480, 140}).At(0, kShaftLength - 20);

    const auto slider = root->Add<SliderBehaviour>();
    // With the default limit of 20 degrees, a sweep from -20 to 20 takes 40 / 44, or about 0.9
    // seconds.
    slider->speed = 44;
    // Shaft and cursor hang from this small area, so turning it swings both around a point 30
    // above the ball's centre.
    slider->cursorParent = look::Area(root, "CursorParent", Vec2{10});
    look::Picture(slider->cursorParent, "bowling/shaft", {40, 200}).At(0, kShaftLength - 120);
    slider->sliderCursor =
        look::Picture(slider->cursorParent, "bowling/cursor", {130, 200}).At(0, kShaftLength);
    return slider;
}

/// The hand comes down, travels between two heights above the ball, and lifts.
engine::Clip Stroke(float fromY, float toY) {
    // The hand has faded in by 0.2, before it moves at 0.25, and is gone by 1.4, so its jump back
    // at the loop is not seen.
    return engine::Clip(1.5f)
        .Move("Hand", {{0.25f, {0, fromY, 0}}, {1.05f, {0, toY, 0}}})
        .Fade("Hand", {{0, 0}, {0.2f, 1}, {1.15f, 1}, {1.4f, 0}})
        .Looping();
}

Ref<SwingTutorial> AddTutorial(Ref<Object> canvas) {
    const auto root = look::Area(canvas, "SwingTutorial", {600, 600}).At(0, kBallY);
    const auto tutorial = root->Add<SwingTutorial>();
    tutorial->tutphase1EnglishSprite = Sprite("bowling/pull_back_en");
    tutorial->tutphase1ArabicSprite = Sprite("bowling/pull_back_ar");
    tutorial->tutphase2EnglishSprite = Sprite("bowling/swipe_forward_en");
    tutorial->tutphase2ArabicSprite = Sprite("bowling/swipe_forward_ar");
    tutorial->tutPhaseImg =
        look::Picture(root, "bowling/pull_back_en", {860, 140}).Named("TutorialPhase").At(0, 1050);
    tutorial->tutArrow = look::Picture(root, "bowling/chevrons", {130, 250}).At(-290, -60);
    tutorial->tutArrowBallDir = look::Picture(root, "bowling/ball_path", {120, 240}).At(0, 650).Hidden();

    // The name must stay the one that the clips in Stroke move and fade.
    const auto hand = look::Picture(root, "look/hand", {176, 220}).Named("Hand");
    hand->GetBox().SetPivot({0.38f, 0.95f});
    tutorial->tutHandAnim = root->Add<engine::Animator>();
    // Heights are from the ball's centre. The forward stroke starts at -260, where the pull back
    // ends.
    tutorial->tutHandAnim->AddState(SwingTutorial::kPullBack, Stroke(0, -260))
        .AddState(SwingTutorial::kSwipeForward, Stroke(-260, 240));
    return tutorial;
}

}  // namespace

void AddThrowGuides(ball& thrown) {
    const Ref<Object> canvas = engine::AddCanvas("ThrowGuides");
    thrown.sliderBehaviour = AddCurveSlider(canvas);
    thrown.tutorial = AddTutorial(canvas);
}

}  // namespace bowling
