/*
 * Assembles a test scene on top of the pitch: recorders and debug panels on one object, a row of
 * quick buttons, and three pages of dials and switches behind a tab bar. The functions that add
 * rows each build one page and hand its sliders and labels to panel components; handlers on those
 * panels, or the lambdas here, receive the changes. BuildTuningScene fixes the order: the pitch
 * and the shared components come first, since the rows receive references to them or fetch them
 * later.
 */
#include "framework/look/look.h"
#include "minigames/soccer/camera/switch_camera.h"
#include "minigames/soccer/keeper/goal_keeper.h"
#include "minigames/soccer/replay/goal_keeper_record.h"
#include "minigames/soccer/replay/record_debug.h"
#include "minigames/soccer/replay/shoot_record.h"
#include "minigames/soccer/round/auto_reset_after_shoot_finish.h"
#include "minigames/soccer/scenes/developer_widgets.h"
#include "minigames/soccer/scenes/pitch_scene.h"
#include "minigames/soccer/scenes/scenes.h"
#include "minigames/soccer/shot/shoot_ai.h"
#include "minigames/soccer/tuning/gk_debug.h"
#include "minigames/soccer/tuning/gk_horizontal_fly_debug.h"
#include "minigames/soccer/tuning/shoot_ai_debug.h"
#include "minigames/soccer/tuning/shoot_debug.h"

namespace SoccerStrike {
namespace {

namespace anchor = look::anchor;

// Overwrites both references, so pass the panel's own fields; the panel then works on the very
// widgets that the dial shows.
void Assign(Ref<engine::Slider>& slider, Ref<engine::Label>& label, const Dial& dial) {
    slider = dial.slider;
    label = dial.label;
}

/// The switch is named "Switch-" and the title.
engine::Event<bool>& AddSwitch(Ref<Object> rows, const std::string& title, bool on) {
    // The event lives in the switch, so the reference holds only as long as the row does. `on` is
    // applied before a caller can listen, so it must agree with the state that the handler
    // controls at the start.
    return look::Switch(AddTitledRow(rows, title), "Switch-" + title, on).Dock(anchor::kRight)->Changed;
}

void AddShotRows(Ref<Object> rows, Ref<Object> panels) {
    ShootDebug& panel = *panels->Add<ShootDebug>();
    Assign(panel._sliderVelocityZ, panel._labelSpeedZ, AddDial(rows, "Speed"));
    Assign(panel._sliderBallZ, panel._labelBallZ, AddDial(rows, "Distance"));
    Assign(panel._sliderBallX, panel._labelBallX, AddDial(rows, "Side"));
    Assign(panel._sliderBallControlLimit, panel._labelBallControlLimit, AddDial(rows, "Control limit"));
    // `share` is read when the switch flips, not while the scene is being built.
    AddSwitch(rows, "Wall", false).Listen(panel, [](bool on) { DemoShoot::share->SetIsWallKick(on); });
    // Needs the AutoResetAfterShootFinish that BuildTuningScene puts on the same object; it is
    // fetched anew on each flip.
    AddSwitch(rows, "New place each turn", true).Listen(panel, [panels](bool on) {
        panels->Get<AutoResetAfterShootFinish>()->RandomNewPos = on;
    });
}

// GKDebug is created here, but `flight` is passed in, because AddKeeperButtons makes it. The fly
// distance and the keeper switch belong to `flight`, the other rows to GKDebug.
void AddKeeperRows(Ref<Object> rows, Ref<Object> panels, GKHorizontalFlyDebug& flight) {
    GKDebug& panel = *panels->Add<GKDebug>();
    Assign(panel._sliderPredictFactor, panel._labelPredictFactor, AddDial(rows, "Predict factor"));
    Assign(panel._sliderLevelGK, panel._labelLevelGK, AddDial(rows, "Level"));
    Assign(flight._sliderGKDeltaDistance, flight._labelGKDeltaDistance, AddDial(rows, "Fly distance"));
    AddSwitch(rows, "Be the keeper", false).Listen(flight, &GKHorizontalFlyDebug::OnToggle_BeGoalKeeper);
    AddSwitch(rows, "Front camera", true).Listen(panel, [](bool on) {
        SwitchCamera::share->onValueChange_FrontCamera(on);
    });
}

void AddComputerRows(Ref<Object> rows, ShootAIDebug& panel) {
    // Sets the value before listening, so the starting value does not call the handler. At that
    // moment the panel does not have its label yet: the caller stores it only after this returns.
    const auto addDial = [&](const std::string& title, float value, void (ShootAIDebug::*handler)(float)) {
        const Dial dial = AddDial(rows, title);
        dial.slider->SetValue(value);
        dial.slider->Changed.Listen(panel, handler);
        return dial.label;
    };
    AddSwitch(rows, "Player shoots", true).Listen(panel, &ShootAIDebug::OnToggle_ShootByUser);
    // The options must stand in the order of the Direction values, because the enum is cast to an
    // option index below.
    const auto direction =
        look::Dropdown(AddTitledRow(rows, "Direction"), "Direction", {"Left", "Right", "Both"}, {420, 110})
            .Dock(anchor::kRight);
    direction->Select(static_cast<int>(Direction::Both));
    direction->Changed.Listen(panel, &ShootAIDebug::OnChange_Direction);
    panel.labelCurveLevel = addDial("Curve level", 0, &ShootAIDebug::OnChange_CurveLevel);
    panel.labelDifficulty = addDial("Difficulty", 0.5f, &ShootAIDebug::OnChange_Difficulty);
    panel._labelYMiddle = addDial("Middle height", 0.64f, &ShootAIDebug::OnChange_YMiddle);
    panel._labelYEnd = addDial("End height", 0.66f, &ShootAIDebug::OnChange_YEnd);
    Assign(panel._sliderCurveRange, panel._labelCurve, AddDial(rows, "Last bend"));
    // This slider only displays a value, so it takes no drags. ShootAI draws a new bend for each
    // path.
    panel._sliderCurveRange->SetInteractable(false);
}

/// Pages of rows, of which a bar shows one or none. Returns each page's rows.
Refs<Object> AddPages(Ref<Object> safeArea, std::vector<std::string> titles) {
    Refs<Object> pages;
    Refs<Object> rows;
    // Runs before "Play" joins the titles, so that tab gets no page of its own.
    for (const std::string& title : titles) {
        pages.push_back(
            look::Card(safeArea, title + "Panel", {1020, 900}).Dock(anchor::kTop, {0, 160}).Hidden());
        rows.push_back(look::Column(pages.back(), {}, 0));
    }
    titles.insert(titles.begin(), "Play");
    const auto bar =
        look::Segments(safeArea, "Panels", titles, {1020, look::kTouchSize}).Dock(anchor::kTop, {0, 24});
    // Page i answers to tab i + 1: tab 2 shows pages[1], and tab 0, "Play", hides them all. The
    // list is captured by value, because the handler outlives this function.
    bar->Changed.Listen(*bar, [pages](int chosen) {
        for (size_t i = 0; i < pages.size(); ++i) pages[i]->SetActive(static_cast<int>(i) + 1 == chosen);
    });
    return rows;
}

}  // namespace

void BuildTuningScene() {
    // Must come before the search for the GoalKeeper below, which uses its result at once and so
    // needs a keeper in the scene.
    const Ref<Object> safeArea = AddPitch();
    const Ref<Object> panels = Object::Create("Tuning");
    const Ref<DemoShoot> turns = panels->Add<DemoShoot>();
    turns->initialGKLevel = 1;
    panels->Add<AutoResetAfterShootFinish>();
    panels->Add<ShootRecord>();
    panels->Add<GoalKeeperRecord>()->_transGK =
        engine::Scene::Find<GoalKeeper>(engine::Among::All)->GetObject();
    const Ref<RecordDebug> replay = panels->Add<RecordDebug>();
    const Ref<ShootAIDebug> computer = panels->Add<ShootAIDebug>();
    const Ref<GKHorizontalFlyDebug> flight = AddKeeperButtons(safeArea);

    const Ref<Object> buttons = look::Row(safeArea, {}, 12).At(anchor::kTop, {0, -230});
    // The declared return type turns the finished button into a plain object reference, as stored
    // in `_buttonShoot`.
    const auto addButton = [buttons](const std::string& text, std::function<void()> action) -> Ref<Object> {
        return look::QuietButton(buttons, "Button-" + text, text, {200, look::kTouchSize})
            .OnClick(*buttons, std::move(action));
    };
    // The handlers hold their component by value, since they run after this function has returned.
    addButton("New", [turns] { turns->OnClick_NewTurnRandomPosition(); });
    addButton("Same", [turns] { turns->OnClick_NewTurnSamePosition(); });
    flight->_buttonShoot = addButton("Shoot", [computer] { computer->OnClick_Shoot(); });
    addButton("Replay", [replay] { replay->Replay(); });
    addButton("Stop", [replay] { replay->StopReplay(); });

    // The indices below follow the order of these titles.
    const Refs<Object> rows = AddPages(safeArea, {"Shot", "Keeper", "Computer"});
    AddShotRows(rows[0], panels);
    AddKeeperRows(rows[1], panels, *flight);
    AddComputerRows(rows[2], *computer);
}

}  // namespace SoccerStrike
