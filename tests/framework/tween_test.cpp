/*
 * Checks the tweens at three levels: the easing curves sampled directly, the clock that plays
 * them, and the ScreenTransition that plays several in order. Begin starts from the current value
 * of the object and reuses a tween in group 0, which several tests depend on when they begin
 * twice. Expected values reached by stepping carry a tolerance, because a frame rarely ends
 * exactly on the wanted moment.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "framework/tween/screen_transition.h"
#include "framework/tween/tween_alpha.h"
#include "framework/tween/tween_color.h"
#include "framework/tween/tween_fill_amount.h"
#include "framework/tween/tween_hop.h"
#include "framework/tween/tween_intensity.h"
#include "framework/tween/tween_position.h"
#include "framework/tween/tween_position_advanced.h"
#include "framework/tween/tween_rotation.h"
#include "framework/tween/tween_scale.h"
#include "tests/support/bare_engine.h"

namespace VTools::Tween {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec3;
using testing::ElementsAre;

class TweenTest : public testing::Test {
protected:
    /// From x = 0 to x = 1 in a second.
    static Ref<TweenPosition> Slide(Ref<Object> on) { return TweenPosition::Begin(on, 1, engine::kRight); }
    float X() const { return object->LocalPosition().x; }

    support::BareEngine game;
    Ref<Object> object = Object::Create("Pawn");
};

TEST_F(TweenTest, EasesAsItsMethodSays) {
    using enum Tweener::Method;
    // The eases follow the sine: EaseIn at 0.5 is 1 - sin 45° = 0.292893, and steeper squares it
    // to 0.085786. EaseOut mirrors this: 1 - 0.085786 = 0.914214. EaseInOut at 0.25 is 0.25 -
    // 1/(2π) = 0.090845, and steeper gives 2 × 0.090845² = 0.016506. BounceOut at 0.5 is 1 -
    // 0.765625. A factor of 2 stays at 1.
    const std::tuple<Tweener::Method, bool, float, float> cases[] = {
        {Linear, true, 0.3f, 0.3f},          {EaseIn, false, 0.5f, 0.292893f},
        {EaseIn, true, 0.5f, 0.085786f},     {EaseOut, false, 0.5f, 0.707107f},
        {EaseOut, true, 0.5f, 0.914214f},    {EaseInOut, false, 0.25f, 0.090845f},
        {EaseInOut, true, 0.25f, 0.016506f}, {BounceIn, false, 0.3f, 0.681165f},
        {BounceIn, false, 0.8f, 0.94f},      {BounceIn, false, 2, 1},
        {BounceOut, false, 0.5f, 0.234375f},
    };
    const auto tween = Slide(object);
    for (const auto& [method, steeper, factor, expected] : cases) {
        tween->method = method;
        tween->steeperCurves = steeper;
        // Sampling sets the position directly, so no time has to pass between the cases.
        tween->Sample(factor, /*isFinished=*/false);
        EXPECT_NEAR(X(), expected, 1e-5) << static_cast<int>(method) << " at " << factor;
    }
}

TEST_F(TweenTest, WaitsPlaysAndReportsItsEndOnceEvenWhileTheGameStandsStill) {
    // The tween must keep running with the game's time scale at 0.
    engine::Time::SetScale(0);
    const auto tween = Slide(object);
    tween->delay = 0.5f;
    int ends = 0;
    tween->AddOnFinished(
        *object, [&ends] { ++ends; }, /*oneShot=*/true);
    // Half a second of delay, then a second of motion: still at 0 after 0.45 s, halfway after 1 s,
    // and finished and disabled after 1.6 s.
    game.StepSeconds(0.45);
    EXPECT_EQ(X(), 0);
    game.StepSeconds(0.55);
    EXPECT_NEAR(X(), 0.5, 0.04);
    game.StepSeconds(0.6);
    EXPECT_EQ(X(), 1);
    EXPECT_FALSE(tween->IsEnabled());

    // Plays the tween back to 0. The listener was one-shot, so the second end isn't counted.
    tween->Toggle();
    game.StepSeconds(1.6);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(TweenTest, LoopsAndPingPongsWithoutEnd) {
    for (const auto& [style, expected] :
         {std::pair{Tweener::Style::Loop, 0.2}, {Tweener::Style::PingPong, 0.8}}) {
        // Begin takes its start from the current position, so the second style needs the pawn back
        // at 0.
        object->SetLocalPosition({});
        const auto tween = Slide(object);
        tween->style = style;
        tween->onFinished.Listen([] { ADD_FAILURE(); });
        // After 3.2 s the loop is 0.2 into its fourth pass. The ping-pong runs that pass backwards
        // and stands at 1 - 0.2 = 0.8.
        game.StepSeconds(3.2);
        EXPECT_NEAR(X(), expected, 0.04);
    }
}

TEST_F(TweenTest, BeginRestartsGroupZeroAndWithoutADurationJumpsSilently) {
    // A tween of another group must not be taken over by Begin. It is disabled so that it doesn't
    // move the pawn as well.
    object->Add<TweenPosition>()->tweenGroup = 1;
    object->Get<TweenPosition>()->SetEnabled(false);
    const auto tween = Slide(object);
    EXPECT_EQ(tween->tweenGroup, 0);
    tween->onFinished.Listen([] { ADD_FAILURE(); });
    game.StepSeconds(0.5);
    // Zero duration reuses the running tween, notes x ≈ 0.5 as its start and is at 7 before the
    // call returns. The listener from before would fail the test if the jump were reported, now or
    // in the second that follows.
    EXPECT_EQ(TweenPosition::Begin(object, 0, {7, 0, 0}), tween);
    EXPECT_NEAR(tween->from.x, 0.5, 0.04);
    EXPECT_EQ(X(), 7);
    game.StepSeconds(1);
}

TEST_F(TweenTest, EachKindDrivesItsOwnValue) {
    const auto image = object->AddChild("Picture")->Add<engine::Image>();
    const auto group = object->Add<engine::Group>();
    const auto light = Object::Create("Sun")->Add<engine::Sunlight>();
    TweenAlpha::Begin(object, 0.1f, 0.25f);
    // Begun on the parent, yet it colours the image on the child.
    TweenColor::Begin(object, 0.1f, engine::kBlack);
    TweenScale::Begin(object, 0.1f, Vec3{2});
    TweenRotation::Begin(object, 0.1f, engine::Euler({0, 0, -90}));
    TweenIntensity::Begin(light->GetObject(), 0.1f, 0.005f);
    Tweener::Begin<TweenFillAmount>(image->GetObject(), 0.1f)->to = 0.5f;
    game.StepSeconds(0.2);

    EXPECT_EQ(group->alpha, 0.25f);
    EXPECT_EQ(image->color, engine::kBlack);
    EXPECT_EQ(image->fillAmount, 0.5f);
    EXPECT_EQ(object->LocalScale(), Vec3{2});
    // A turn to -90 degrees reads back as 270.
    EXPECT_NEAR(object->LocalEuler().z, 270, 0.01);
    // At an intensity as low as 0.005 the light is switched off altogether.
    EXPECT_FALSE(light->IsEnabled());
}

TEST_F(TweenTest, AHopLiftsByItsHeightAboveTheTarget) {
    object->SetLocalPosition({0, 10, 0});
    TweenHop::Begin(object, 1, {4, 0, 0})->Sample(0.5f, /*isFinished=*/false);
    EXPECT_EQ(X(), 2);
    // Halfway, the straight line from y = 10 to y = 0 is at 5, and the hop adds 1.003885 × 7.2 ≈
    // 7.228, so y ≈ 12.228.
    EXPECT_NEAR(object->LocalPosition().y, 5 + 1.003885 * 7.2, 1e-4);
}

TEST_F(TweenTest, AnAdvancedMoveFollowsItsTarget) {
    const Ref<Object> target = Object::Create("Target");
    object->SetPosition({2, 0, 0});
    // The pawn is its own starting point. The start must be taken once: x ≈ 1 at half time fits a
    // start that stays at 2, not one that moves along with the pawn.
    TweenPositionAdvanced::Begin(object, 1, object, target);
    game.StepSeconds(0.5);
    EXPECT_NEAR(X(), 1, 0.08);
    // Moved in mid-flight, and the tween must still end exactly there, so the target's position is
    // read while playing.
    target->SetPosition({0, 9, 0});
    game.StepSeconds(0.6);
    EXPECT_EQ(object->Position(), Vec3(0, 9, 0));
}

TEST_F(TweenTest, ATransitionPlaysOneGroupOrderByOrder) {
    const auto transition = object->Add<ScreenTransition>();
    std::vector<std::string> ends;
    // Five parts become children 0 to 4: two of order 0, then orders 1, 2 and 4. The gap at 3 is
    // deliberate, as it marks the end of a group.
    for (const auto& [order, isNext] : {std::pair{0, false}, {0, true}, {1, true}, {2, true}, {4, true}}) {
        const auto report = [&ends, name = std::to_string(order)] { ends.push_back(name); };
        transition->tweensOnActivate.push_back(
            {Slide(object->AddChild("Part")), order, isNext, true, report});
    }
    transition->OnTransitionFinished([&ends](int last) { ends.push_back(fmt::format("group {}", last)); });

    transition->Activate();
    game.StepSeconds(1.5);
    // At 1.5 s both parts of order 0 are done and order 1 is playing, while the part of order 2 is
    // still off.
    EXPECT_TRUE(object->Child(2)->IsActive());
    EXPECT_FALSE(object->Child(3)->IsActive());
    game.StepSeconds(4);
    // The chain stops at the gap, so group 2 is reported as the last one and order 4 hasn't
    // played.
    EXPECT_THAT(std::exchange(ends, {}), ElementsAre("0", "0", "1", "2", "group 2"));

    // No part has order 9 or 3, so these calls add nothing to ends. Incrementing from 3 reaches
    // order 4, which then plays as a group of its own.
    transition->SetCurrentOrder(9);
    transition->InitGroup(3);
    transition->SetCurrentOrder(3);
    transition->IncrementOrder();
    game.StepSeconds(1.5);
    EXPECT_THAT(ends, ElementsAre("4", "group 4"));
}

}  // namespace

}  // namespace VTools::Tween
