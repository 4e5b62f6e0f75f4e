/*
 * Fills in the sheet and decides what follows it: a correction just closes, an unfinished game
 * goes on to the next roll, and a finished one ends the match. Score supplies the callbacks that
 * do the resetting.
 */
#include "minigames/bowling/score_board.h"

#include "framework/look/motion.h"
#include "minigames/bowling/bowling_score.h"
#include "minigames/common/match.h"

namespace bowling {
namespace {

constexpr double kShownSeconds = 3;

/// A text that has changed swells, so that the eye finds what the roll has done.
void Write(engine::Label& label, const std::string& text) {
    // An unchanged text is left alone, so only new marks and totals swell.
    if (label.Text() == text) return;
    label.SetText(text);
    look::Punch(label.GetObject(), 0.5f);
}

}  // namespace

void ScoreBoard::ShowScore(std::function<void()> onFinish) {
    WriteSheet();
    for (const auto& button : {newGameBtn, nextRollBtn, closeBtn}) button->SetActive(false);
    OnFinishShowingScore = std::move(onFinish);
    minigames::PlaySound("look/whoosh");

    if (!shouldRestart) {
        After(kShownSeconds, [this] { Close(); });
    } else if (BowlingScore::instance().IsOver()) {
        // No Close is scheduled here, so the board stays up and `onFinish` is not called.
        match->End();
    } else {
        After(kShownSeconds, [this] { LoadNextRoll(); });
    }
}

void ScoreBoard::WriteSheet() {
    const BowlingScore& game = BowlingScore::instance();
    for (size_t slot = 0; slot < rollsTxts.size(); ++slot) {
        // At the end of the marks this gives an empty text; a slot beyond that would make substr
        // throw.
        Write(*rollsTxts[slot], game.HittedPins.substr(slot, 1));
    }
    for (size_t frame = 0; frame < scoresTxts.size(); ++frame) {
        const int total = game.RoundsResults[frame];
        // A negative total leaves its frame blank.
        Write(*scoresTxts[frame], total < 0 ? "" : std::to_string(total));
    }
}

void ScoreBoard::LoadNextRoll() {
    // The pins are reset while the board is still active and falls are not counted. Close comes
    // last, and gives the ball back.
    SceneRestart();
    UpdateRollAndFramesUI();
    minigames::PlaySound("bowling/rack");
    Close();
}

void ScoreBoard::Close() {
    GetObject().SetActive(false);
    if (OnFinishShowingScore) OnFinishShowingScore();
}

}  // namespace bowling
