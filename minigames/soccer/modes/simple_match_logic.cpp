/*
 * Runs the shoot-out from a single counter of shots taken: an even count is the player's shot, an
 * odd one the computer's. NextTurn sets up the shot or ends the match, and EventShootFinish scores
 * it and calls NextTurn again after a pause. The keeper, camera, ball and wall follow from the
 * counter.
 */
#include "minigames/soccer/modes/simple_match_logic.h"

#include "engine/ui/label.h"
#include "minigames/soccer/camera/switch_camera.h"
#include "minigames/soccer/goal/goal_determine.h"
#include "minigames/soccer/keeper/goal_keeper_horizontal_fly.h"
#include "minigames/soccer/keeper/goal_keeper_level.h"
#include "minigames/soccer/round/turn_setup.h"
#include "minigames/soccer/shot/shoot_ai.h"
#include "minigames/soccer/shot/slow_motion.h"
#include "minigames/soccer/support/run_after.h"
#include "sdk/host/current_config.h"

namespace SoccerStrike {
namespace {

constexpr float kPauseSeconds = 2;

KUVSDK::Wording Verdict(int lead) {
    if (lead > 0) return {"You Won", "لقد فزت"};
    if (lead < 0) return {"You Lose", "لقد خسرت"};
    return {"Duel", "تعادل"};
}

}  // namespace

void SimpleMatchLogic::OnStart() {
    GoalDetermine::EventFinishShoot.Listen(*this, &SimpleMatchLogic::EventShootFinish);
    GoalKeeperLevel::share->setLevel(0);
    OnChange_ShootAILevel(0);
    OnClick_RestartGame();
}

void SimpleMatchLogic::OnChange_ShootAILevel(float val) {
    // The fraction is dropped, so 0.5 gives 1 and 0.99 gives 2. Only a full 1 gives 3, the last
    // index of the arrays.
    const auto level = static_cast<int>(engine::Clamp01(val) * 3);
    textLevelShootAI->SetNumber(level);
    _curveLevel = _curveLevels[level];
    _difficultyShootLevel = _difficultyShootLevels[level];
}

void SimpleMatchLogic::OnClick_RestartGame() {
    _count = _countGoalMe = _countGoalAI = 0;
    ShowGoals();
    panelResult->SetActive(false);
    // Drops a waiting kick or turn of the old game, which would otherwise break into the new one.
    RunAfter::removeTasks(GetObject());
    NextTurn();
}

void SimpleMatchLogic::NextTurn() {
    // With maxTurn 5 the match ends at a count of 10, when both sides have had five shots.
    if (Pair() >= maxTurn) return Finalize();
    textCountTurn->SetNumber(Pair() + 1);
    Reset();
    GoalKeeperHorizontalFly::share->SetIsAIControl(IsPlayersShot());
    SwitchCamera::share->SetIsFront(IsPlayersShot());
    if (!IsPlayersShot())
        RunAfter::runAfter(
            GetObject(), [this] { DoShootAI(); }, kPauseSeconds);
}

void SimpleMatchLogic::Reset() {
    // The player's shot comes first and picks the spot; the computer's then reuses it. The wall
    // stands in the second and fourth pairs.
    PlaceBall(IsPlayersShot() ? BallSpot::Random : BallSpot::Same);
    PlaceWall(Pair() % 2 == 1);
    ReadyGoal();
    SlowMotion::share->reset();
}

void SimpleMatchLogic::DoShootAI() {
    ShootAI::shareAI->shoot(Direction::Both, _curveLevel, _difficultyShootLevel);
}

void SimpleMatchLogic::EventShootFinish(bool isGoal, Area /*area*/) {
    // Must come before the count goes up, since IsPlayersShot reads it and would credit the other
    // side.
    if (isGoal) ++(IsPlayersShot() ? _countGoalMe : _countGoalAI);
    ShowGoals();
    ++_count;
    RunAfter::runAfter(
        GetObject(), [this] { NextTurn(); }, kPauseSeconds);
}

void SimpleMatchLogic::ShowGoals() {
    textCountGoalMe->SetNumber(_countGoalMe);
    textCountGoalAI->SetNumber(_countGoalAI);
}

void SimpleMatchLogic::Finalize() {
    textResult->SetText(Verdict(_countGoalMe - _countGoalAI).Chosen());
    textResult->SetVisible(true);
    panelResult->SetActive(true);
}

}  // namespace SoccerStrike
