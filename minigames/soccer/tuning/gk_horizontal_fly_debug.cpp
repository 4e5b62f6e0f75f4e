/*
 * Connects on-screen buttons and a slider to the keeper's sideways flight. OnCreate subscribes to
 * the keeper's events, and the controls call the keeper through its shared reference when they are
 * used. The events then update what the panel shows, so a change of control or distance made
 * elsewhere appears here too.
 */
#include "minigames/soccer/tuning/gk_horizontal_fly_debug.h"

#include "engine/ui/button.h"
#include "minigames/soccer/keeper/goal_keeper_horizontal_fly.h"

namespace SoccerStrike {
namespace {

constexpr float kLongestFlight = 4;

/// The keeper steps for as long as the finger stays down, so it is the press that counts.
void OnPress(Ref<Object> object, const engine::Tracked& owner, void (GoalKeeperHorizontalFly::*move)()) {
    // StateChanged also reports other changes of the button, so the handler checks that it is now
    // pressed.
    const Ref<engine::Button> button = object->Get<engine::Button>();
    button->StateChanged.Listen(owner, [button, move] {
        if (button->IsPressed()) std::invoke(move, *GoalKeeperHorizontalFly::share);
    });
}

}  // namespace

void GKHorizontalFlyDebug::OnCreate() {
    share = this;
    OnPress(_buttonGKLeft, *this, &GoalKeeperHorizontalFly::MoveGKToLeft);
    OnPress(_buttonGKRight, *this, &GoalKeeperHorizontalFly::MoveGKToRight);
    GoalKeeperHorizontalFly::EventChangeIsAIControl.Listen(*this, &GKHorizontalFlyDebug::ShowButtons);

    // What follows needs the slider, so wiring that must work without it belongs above this line.
    if (!_sliderGKDeltaDistance) return;
    GoalKeeperHorizontalFly::EventChangeFlyDistance.Listen(*this, &GKHorizontalFlyDebug::ShowFlyDistance);
    // The slider's 0..1 becomes a distance, so 0.5 asks for 2.
    Bind(_sliderGKDeltaDistance,
         [](float value) { GoalKeeperHorizontalFly::share->setFlyDistance(value * kLongestFlight); });
}

void GKHorizontalFlyDebug::OnToggle_BeGoalKeeper(bool val) {
    GoalKeeperHorizontalFly::share->SetIsAIControl(!val);
}

// The steering buttons and the shoot button are shown in turn: whoever plays the keeper does not
// get the shoot button.
void GKHorizontalFlyDebug::ShowButtons(bool isAIControl) {
    _buttonGKLeft->SetActive(!isAIControl);
    _buttonGKRight->SetActive(!isAIControl);
    if (_buttonShoot) _buttonShoot->SetActive(isAIControl);
}

// The parameter hides the static member of the same name. It is a fraction of the longest flight,
// so 0.25 is shown as "1.00".
void GKHorizontalFlyDebug::ShowFlyDistance(float share) {
    Follow(_sliderGKDeltaDistance, share);
    _labelGKDeltaDistance->SetText(fmt::format("{:.2f}", share * kLongestFlight));
}

}  // namespace SoccerStrike
