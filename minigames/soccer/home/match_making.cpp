/*
 * Plays the search as a timed routine: it shows the waiting state, pauses, then reveals an
 * opponent whose number GameControl already holds.
 */
#include "minigames/soccer/home/match_making.h"

#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/soccer/home/game_control.h"

namespace SoccerStrike {
namespace {

constexpr double kSearchSeconds = 5;

}  // namespace

engine::Routine MatchMaking::Search() {
    heading->SetText(findingPlayer.Chosen());
    secondPlayerImage->sprite = secondPlayerQuestionMark;
    loadingImage->SetActive(true);
    co_await engine::Seconds(kSearchSeconds);

    // Read after the wait; GameControl must exist by now and have drawn its number in OnStart.
    botMobileNumberText->SetText(GameControl::instance->botMobileNumber);
    botInfoText->SetActive(true);
    heading->SetText(startingGame.Chosen());
    secondPlayerImage->sprite = secondPlayer;
    loadingImage->SetActive(false);
}

void MatchMaking::PlayNowClicked() {
    engine::Scene::Load(gameScene);
}

}  // namespace SoccerStrike
