/*
 * Waits for the pins to settle, counts them, enters the roll in BowlingScore and shows the board.
 * The board calls back into SetUpNextRoll, which readies pins, ball and clock. `scoreCalculated`
 * is true from the count until that set-up, and tells a new roll from a correction of the last
 * one.
 */
#include "minigames/bowling/score.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "minigames/bowling/ball.h"
#include "minigames/bowling/bowling_score.h"
#include "minigames/bowling/pin_behaviour.h"
#include "minigames/bowling/score_board.h"
#include "minigames/common/match.h"
#include "sdk/host/current_config.h"

namespace bowling {

void score::OnCreate() {
    // A game that was left in mid-frame must not keep its pins down in this one.
    BowlingScore::StartGame();
    deltaTime = timer;
    scoreBoard->SceneRestart = [this] { SetUpNextRoll(); };
    scoreBoard->UpdateRollAndFramesUI = [this] { UpdateRollAndFrameUI(); };
}

void score::OnFrame() {
    // The wait runs for a thrown ball or for a late fall. Both use the same `deltaTime`, which
    // CalcResult refills.
    if (!active && !*shouldRecalculate) return;
    deltaTime -= engine::Time::Delta();
    if (deltaTime > 0) return;
    CalcResult();
    *shouldRecalculate = false;
}

void score::CalcResult() {
    // PlayerTimer also calls this directly, so any wait under way is ended here.
    active = false;
    deltaTime = timer;
    // The exchange marks the roll as scored and returns the old state. A second call before the
    // next set-up therefore corrects the roll, without a celebration or a new rack.
    if (std::exchange(*scoreCalculated, true)) {
        BowlingScore::instance().Reroll(PinBehaviour::RemainingPins());
        ShowBoard(false);
        return;
    }
    BowlingScore::instance().Roll(PinBehaviour::RemainingPins());
    Celebrate();
    ShowBoard(true);
}

void score::Celebrate() {
    const BowlingScore& game = BowlingScore::instance();
    // When the game is over, its last mark also tells a strike.
    if (game.lastResult == RollResult::Strick || (game.IsOver() && game.HittedPins.back() == 'X')) {
        scoreAnim->Play(kStrike);
    } else if (game.lastResult == RollResult::Spare) {
        scoreAnim->Play(kSpare);
    } else if (PinBehaviour::IsAnyHit(pinBehaviours)) {
        scoreAnim->Play(kNice);
    }
}

void score::ShowBoard(bool restart) {
    // First, because the last board ends the match, which freezes its score.
    const int total = BowlingScore::instance().maxScore;
    match->SetScore(total);
    playerScoreTxt->SetNumber(total);

    // Must be set before ShowScore, which chooses by it what follows the board.
    scoreBoard->shouldRestart = restart;
    // Enabling the board also stops the pins from counting falls.
    scoreBoard->GetObject().SetActive(true);
    ball->blockBallControl = true;
    scoreBoard->ShowScore([this] { ball->EnableBallController(); });
    UpdateRollAndFrameUI();
}

void score::SetUpNextRoll() {
    // ResetPin reads the last result, so this has to follow the scoring.
    for (const engine::Ref<PinBehaviour>& pin : pinBehaviours) pin->ResetPin();
    ball->ResetBallProps();
    // PlayerTimer sets this in its OnStart. Calling it while empty would throw.
    ResetPlayerTimer();
    *scoreCalculated = false;
}

void score::UpdateRollAndFrameUI() {
    const BowlingScore& game = BowlingScore::instance();
    // A finished game has no roll to come, so it shows the last one played.
    const int ahead = game.IsOver() ? 0 : 1;
    const bool isEnglish = KUVSDK::CurrentConfig().IsEnglish();
    // The Arabic words are stored in display order and must not be reordered again.
    const engine::Markup markup = isEnglish ? engine::Markup::Literal : engine::Markup::DisplayOrder;
    frameTxt->SetText(fmt::format("{}: {}/{}", isEnglish ? frameEnglish : frameArabic,
                                  game.currentFrame + ahead, BowlingScore::framesCount),
                      markup);
    rollTxt->SetText(fmt::format("{}: {}", isEnglish ? rollEnglish : rollArabic, game.currentRoll + ahead),
                     markup);
}

}  // namespace bowling
