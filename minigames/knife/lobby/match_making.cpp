/*
 * Plays a timed search in three steps: a spinner, then the simulated opponent, then the play
 * button. Nothing is looked up over these waits, which add up to 7 seconds.
 */
#include "minigames/knife/lobby/match_making.h"

#include "engine/core/scene.h"
#include "minigames/knife/game_control.h"

namespace KunaiThrow {
namespace {

constexpr double kSearchSeconds = 5;
constexpr double kIntroductionSeconds = 2;

}  // namespace

engine::Routine MatchMaking::FindPlayer() {
    heading->SetText(findingPlayer);
    opponentImage->sprite = secondPlayerQuestionMark;
    loadingSpinner->SetActive(true);
    // Stays hidden until the opponent has been introduced, so the game cannot be started from it
    // earlier.
    playButton->SetActive(false);
    co_await engine::Seconds(kSearchSeconds);

    botNumberText->SetText(GameControl::instance->botMobileNumber);
    botInfo->SetActive(true);
    heading->SetText(startingGame);
    opponentImage->sprite = secondPlayer;
    loadingSpinner->SetActive(false);
    co_await engine::Seconds(kIntroductionSeconds);

    playButton->SetActive(true);
}

void MatchMaking::PlayNowClicked() const {
    engine::Scene::Load(gameScene);
}

}  // namespace KunaiThrow
