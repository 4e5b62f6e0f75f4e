/*
 * Acts out the search as one routine: two fixed waits lead from the searching look to the
 * introduced opponent and then to the play button, which loads the game's scene.
 */
#include "minigames/common/lobby/match_making.h"

#include "engine/core/scene.h"

namespace minigames {
namespace {

constexpr double kSearchSeconds = 5;
constexpr double kIntroductionSeconds = 2;

}  // namespace

engine::Routine MatchMaking::FindPlayer() {
    heading->SetText(findingPlayer);
    secondPlayerImage->sprite = secondPlayerQuestionMark;
    loadingImage->SetActive(true);
    if (playButton) playButton->SetActive(false);
    co_await engine::Seconds(kSearchSeconds);

    // Read after the wait, so a number drawn since the search began is the one shown.
    botMobileNumberText->SetText(control->botMobileNumber);
    botInfoText->SetActive(true);
    heading->SetText(startingGame);
    secondPlayerImage->sprite = secondPlayer;
    loadingImage->SetActive(false);
    co_await engine::Seconds(kIntroductionSeconds);

    if (playButton) playButton->SetActive(true);
}

void MatchMaking::PlayNowClicked() const {
    engine::Scene::Load(gameScene);
}

}  // namespace minigames
