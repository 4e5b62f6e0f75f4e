/*
 * Runs the clock of each roll down while the match is playing and scores the roll itself if no
 * throw comes. A throw sets `playerplayed`, which stops the clock until score calls
 * ResetPlayerTimer for the next roll. OnStart makes these connections.
 */
#include "minigames/bowling/player_timer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "minigames/bowling/ball.h"
#include "minigames/bowling/bowling_score.h"
#include "minigames/bowling/score.h"
#include "minigames/common/match.h"
#include "minigames/common/match_hud.h"

namespace bowling {
namespace {

/// A throw still counts for this long after the clock has run out.
constexpr float kGraceSeconds = 0.5f;

}  // namespace

void PlayerTimer::OnStart() {
    // The range comes first, so that the full time set by OnStartNewRoll lies within it.
    playerTimerSlider->min = 0;
    playerTimerSlider->max = static_cast<float>(timeOut);
    OnStartNewRoll();
    scoreObj->ResetPlayerTimer = [this] { OnStartNewRoll(); };
    scoreObj->ball->Thrown.Listen(*this, [this] { playerplayed = true; });
    match->Started.Listen(*this, &PlayerTimer::StartGame);
}

void PlayerTimer::StartGame() {
    BowlingScore::StartGame();
    scoreObj->UpdateRollAndFrameUI();
}

void PlayerTimer::OnStartNewRoll() {
    playerplayed = false;
    remainingTime = static_cast<float>(timeOut);
    playerTimerSlider->SetValue(remainingTime);
}

void PlayerTimer::OnFrame() {
    if (!match->IsPlaying() || playerplayed) return;
    remainingTime -= engine::Time::Delta();
    // The player sees 0 while the time itself runs on below it, through the grace.
    const float shownSeconds = std::max(remainingTime, 0.0f);
    match->hud->ShowClock(minigames::FormatMinutesAndSeconds(shownSeconds), shownSeconds);
    playerTimerSlider->SetValue(shownSeconds);

    if (remainingTime >= -kGraceSeconds) return;
    // Stops the clock, so that one timeout is scored once.
    playerplayed = true;
    scoreObj->CalcResult();
}

}  // namespace bowling
