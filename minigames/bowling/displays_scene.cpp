/*
 * Builds the score displays and hands their widgets to the objects that use them.
 * `AddScoreDisplays` gives the score controller its texts, its board and the animator of the
 * shouts, and gives the roll clock its slider. The controller's `match`, with its HUD, must be set
 * before that call, because the names are hidden in that HUD and the board is given the same
 * match. The card and the shouts start hidden.
 */
#include "framework/look/look.h"
#include "minigames/bowling/bowling_score.h"
#include "minigames/bowling/player_timer.h"
#include "minigames/bowling/scenes.h"
#include "minigames/bowling/score.h"
#include "minigames/bowling/score_board.h"
#include "minigames/common/match.h"
#include "minigames/common/match_hud.h"
#include "minigames/common/match_scene.h"
#include "sdk/host/current_config.h"

namespace bowling {
namespace {

using engine::Ease;
using engine::Object;
using engine::Ref;
using engine::Vec2;
using KUVSDK::Wording;
namespace anchor = look::anchor;

// The displays at the top of the screen start below the players' strip. The pills reach 76 below
// this height and the clock's bar 56, so the card at 100 clears both.
constexpr float kTop = minigames::MatchHud::kHeight;
constexpr float kSlotWidth = 84;
constexpr float kFrameGap = 12;
constexpr float kShoutSeconds = 2.6f;

/// In bowling the players' strip shows faces and scores, but no names.
void HideNames(const minigames::MatchHud& hud) {
    for (const minigames::MatchHud::PlayerPanel& panel : {hud.local, hud.opponent}) {
        panel.name->GetObject().SetActive(false);
        // With the name gone, the score gives up its vertical offset and lies level with its
        // anchor.
        engine::Box& box = panel.score->GetBox();
        box.SetOffset({box.Offset().x, 0});
    }
}

Ref<engine::Slider> AddRollClockBar(Ref<Object> safeArea) {
    const auto bar = look::ProgressBar(safeArea, {340, 36}, look::kGreen)
                         .Named("RollClock")
                         .Dock(anchor::kTop, {0, kTop + 20});
    const auto slider = bar.Root()->Add<engine::Slider>();
    slider->fill = bar;
    // The slider only displays the clock, so a touch must not move it.
    slider->SetInteractable(false);
    return slider;
}

void AddFrameCell(ScoreBoard& board, Ref<Object> row, int frame) {
    // Cells have to be added in frame order, since `rollsTxts` and `scoresTxts` are filled by
    // appending. Two texts for each of the first four frames and three for the last make 11, one
    // for each mark in `HittedPins`.
    const int slots = frame == BowlingScore::framesCount - 1 ? 3 : 2;
    // Two slots give 176 and three give 260, with tiles 76 wide and 8 between and beside them. The
    // five cells and their gaps take 4 * 176 + 260 + 4 * 12 = 1012, which fits the card's 1048.
    const float width = kSlotWidth * static_cast<float>(slots) + 8;
    const auto cell = look::Plate(row, "Frame" + std::to_string(frame + 1), {width, 250}, look::kWell, 24);
    look::Caption(cell, std::to_string(frame + 1), {width, 50}).Dock(anchor::kTop, {0, 4});
    for (int slot = 0; slot < slots; ++slot) {
        const auto tile = look::Plate(cell, "Slot", {kSlotWidth - 8, 80}, look::kTile, 16)
                              .Dock(anchor::kTopLeft, {8 + kSlotWidth * static_cast<float>(slot), 56});
        board.rollsTxts.push_back(look::Heading(tile, " ", {kSlotWidth - 8, 80}).Named("Mark").TextSize(58));
    }
    board.scoresTxts.push_back(look::Number(cell, "", 72)
                                   .Named("FrameTotal")
                                   .Sized(width, 100)
                                   .Dock(anchor::kBottom, {0, 8})
                                   .Tinted(look::kGold));
}

void AddScoreBoard(score& controller, Ref<Object> safeArea) {
    const auto card =
        look::Card(safeArea, "ScoreBoard", {1048, 400}).Dock(anchor::kTop, {0, kTop + 100}).Hidden();
    look::PopInWhenShown(card);
    const Ref<ScoreBoard> board = controller.scoreBoard = card.Root()->Add<ScoreBoard>();
    board->match = controller.match;

    const auto row = look::Row(card, {}, kFrameGap).At(0, 52);
    for (int frame = 0; frame < BowlingScore::framesCount; ++frame) AddFrameCell(*board, row, frame);
    look::Heading(card, Wording{"Total", "المجموع"}.Chosen(), {300, 90})
        .Aligned(engine::Align::Right)
        .Tinted(look::kMutedText)
        .At(-160, -132);
    controller.playerScoreTxt =
        look::Number(card, "0", 84).Named("Total").Sized(240, 110).Aligned(engine::Align::Left).At(144, -132);

    board->newGameBtn = look::IconButton(card, "Button-NewGame", "replay").Dock(anchor::kBottomLeft);
    board->nextRollBtn = look::IconButton(card, "Button-NextRoll", "play_arrow", look::kGreen)
                             .Dock(anchor::kBottomRight)
                             .OnClick(*board, [board] { board->LoadNextRoll(); });
    board->closeBtn = look::CloseButton(card).OnClick(*board, [board] { board->Close(); });
}

/// A word that bursts in below the pins, with its sound, as a state of `animator`.
void AddShout(engine::Animator& animator, const std::string& state, const Wording& word, engine::Color color,
              float textSize, const char* sound) {
    // The clip's tracks find the word by this name, so the area and the tracks must share it.
    const std::string name = state + "Shout";
    const auto shout = look::Area(animator.GetObject(), name, {900, 300}).Hidden();
    look::Sunburst(shout, 4 * textSize, color.Lighter(0.4f));
    look::Number(shout, word.Chosen(), textSize).Sized(980, 1.5f * textSize).Tinted(color);

    // The clip runs for 2.7 s and the word for 2.6 s, so the word has shrunk to nothing before the
    // clip ends.
    engine::Clip clip(kShoutSeconds + 0.1f);
    clip.Show(name, 0, kShoutSeconds)
        .ScaleEvenly(name,
                     {{0, 0}, {0.35f, 1, Ease::OutBack}, {2.3f, 1.08f}, {kShoutSeconds, 0, Ease::InBack}})
        .Turn(name, {{0, {0, 0, -20}}, {0.5f, {0, 0, 5}, Ease::OutBack}})
        .AddCue(0, state);
    // The state's name is also the name of its cue at time 0, so the sound starts together with
    // the word.
    animator.AddState(state, clip, "Quiet").OnCue(state, animator, [sound] { minigames::PlaySound(sound); });
}

Ref<engine::Animator> AddShouts(Ref<Object> canvas) {
    const auto animator = look::Area(canvas, "Shouts", {900, 300}).At(0, -620)->Add<engine::Animator>();
    // Has no tracks, so it shows no word; each shout's state refers to it by this name.
    animator->AddState("Quiet", engine::Clip(1));
    AddShout(*animator, score::kStrike, {"Strike", "سترايك"}, look::kGold, 230, "bowling/strike");
    AddShout(*animator, score::kSpare, {"Spare", "سبير"}, look::kGreen, 200, "bowling/spare");
    AddShout(*animator, score::kNice, {"Nice", "أحسنت"}, look::kSky, 160, "bowling/nice");
    // A second listener on the strike's cue, beside the one that plays its sound.
    animator->OnCue(score::kStrike, *animator, look::Confetti);
    return animator;
}

}  // namespace

void AddScoreDisplays(score& controller, PlayerTimer& rollClock) {
    HideNames(*controller.match->hud);
    // One below the HUD's sort order, so that the match's HUD stays in front of these displays.
    const Ref<Object> canvas = engine::AddCanvas("ScoreDisplays", minigames::kHudSortOrder - 1);
    const auto safeArea = look::SafeArea(canvas);
    controller.frameTxt =
        look::Pill(safeArea, "", {320, 76}).Named("FrameText").Dock(anchor::kTopLeft, {20, kTop});
    controller.rollTxt =
        look::Pill(safeArea, "", {320, 76}).Named("RollText").Dock(anchor::kTopRight, {20, kTop});
    rollClock.playerTimerSlider = AddRollClockBar(safeArea);
    AddScoreBoard(controller, safeArea);
    // The shouts hang from the canvas itself, so the safe area's insets do not shift them.
    controller.scoreAnim = AddShouts(canvas);
}

}  // namespace bowling
