/*
 * Assembles modes on the shared pitch: a match with a score board, and two scenes in which a demo
 * component joins a turn cycle. Each builder calls AddPitch before it creates objects of its own,
 * then gives its logic component the labels and panels to update. The match has its own logic
 * object instead of the turn cycle, so it subscribes to the ball's contact sound separately.
 */
#include "framework/look/look.h"
#include "minigames/soccer/modes/demo_goal_keeper.h"
#include "minigames/soccer/modes/demo_shoot_ai.h"
#include "minigames/soccer/modes/simple_match_logic.h"
#include "minigames/soccer/round/auto_reset_after_shoot_finish.h"
#include "minigames/soccer/round/wall_schedule.h"
#include "minigames/soccer/scenes/developer_widgets.h"
#include "minigames/soccer/scenes/pitch_scene.h"
#include "minigames/soccer/scenes/scenes.h"
#include "minigames/soccer/sound/impact_sound.h"
#include "sdk/host/current_config.h"

namespace SoccerStrike {
namespace {

using KUVSDK::Wording;
namespace anchor = look::anchor;

/// An object that keeps the turns coming, for a mode to join.
Ref<Object> AddTurnCycle() {
    const Ref<Object> cycle = Object::Create("Turns");
    cycle->Add<DemoShoot>()->initialGKLevel = 2;
    cycle->Add<AutoResetAfterShootFinish>();
    cycle->Add<WallSchedule>();
    // The event belongs to the class and not to one ball, so the listener is tied to the cycle
    // object.
    Shoot::EventBallContact.Listen(*cycle, PlayImpactSound);
    return cycle;
}

// Only the number is returned, because the caption stays as it is. Columns stand 330 apart and
// captions are 280 wide, which leaves 50 between neighbours.
Ref<engine::Label> AddTally(Ref<Object> board, std::string name, const Wording& title, float x) {
    look::Caption(board, title.Chosen(), {280, 52}).At(x, 116);
    return look::Number(board, "0").Named(std::move(name)).Sized(200, 120).At(x, 36);
}

void AddScoreBoard(SimpleMatchLogic& logic, Ref<Object> safeArea) {
    const auto board =
        look::Plate(safeArea, "ScoreBoard", {1020, 320}, look::kIndigo).Dock(anchor::kTop, {0, 24});
    logic.textCountGoalMe = AddTally(board, "GoalsMe", {"You", "أنت"}, -330);
    logic.textCountTurn = AddTally(board, "Turn", {"Round", "الجولة"}, 0);
    logic.textCountGoalAI = AddTally(board, "GoalsAI", {"Computer", "الحاسوب"}, 330);

    const Dial level = AddDial(look::Area(board, "Level", {940, 120}).Dock(anchor::kBottom),
                               Wording{"Computer's level", "مستوى الحاسوب"}.Chosen());
    logic.textLevelShootAI = level.label;
    // The slider reports straight to the logic, which also holds the dial's label from the line
    // above.
    level.slider->Changed.Listen(logic, &SimpleMatchLogic::OnChange_ShootAILevel);
}

}  // namespace

void BuildMatchScene() {
    const Ref<Object> safeArea = AddPitch();
    const Ref<SimpleMatchLogic> logic = Object::Create("MatchLogic")->Add<SimpleMatchLogic>();
    Shoot::EventBallContact.Listen(*logic, PlayImpactSound);
    AddScoreBoard(*logic, safeArea);
    AddKeeperButtons(safeArea);

    // The modal hangs on the safe area's parent, so it is not confined to the safe area. The
    // verdict starts empty and is reached through textResult.
    const look::ModalParts result = look::Modal(safeArea->Parent(), "MatchResult", {820, 520});
    logic->panelResult = result.root;
    logic->textResult = look::Number(result.card, "", 130).Named("Verdict").Tinted(look::kGold).At(0, 100);
    look::PrimaryButton(result.card, "Button-Restart", Wording{"Play again", "العب مجددًا"}.Chosen())
        .Dock(anchor::kBottom, {0, 60})
        .OnClick(*logic, [logic] { logic->OnClick_RestartGame(); });
}

void BuildShooterScene() {
    AddPitch();
    // The mode joins as a child once the cycle has its components; AddTurnCycle returns the object
    // for this purpose.
    AddTurnCycle()->AddChild("Shooter")->Add<DemoShootAI>();
}

void BuildGoalkeeperScene() {
    // AddPitch runs first, as the argument, and its safe area receives the buttons.
    AddKeeperButtons(AddPitch());
    AddTurnCycle()->AddChild("Shooter")->Add<DemoGoalKeeper>();
}

}  // namespace SoccerStrike
