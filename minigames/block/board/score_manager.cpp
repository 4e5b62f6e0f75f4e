/*
 * Keeps the score of the game and shows it. AddScore raises the total at once and reports it to
 * the DemoGame if there is one, while CountUp brings the label up to it over several frames.
 * GetScore is therefore right even while the label still lags behind.
 */
#include "minigames/block/board/score_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "engine/device/settings.h"
#include "engine/input/input.h"
#include "framework/look/theme.h"
#include "minigames/block/demo_game.h"
#include "minigames/block/rules/scoring.h"
#include "minigames/block/shell/game_controller.h"

namespace BlockBuilder {

namespace {

constexpr int kCountUpSteps = 10;
constexpr double kFloatingSeconds = 1;
/// Keeps the floating score whole on the screen.
constexpr float kEdgeMargin = 170;
/// More than any shape earns without completing several lines.
constexpr int kGoldenPoints = PointsFor(0, 2);

}  // namespace

int ScoreManager::BestScore() {
    return engine::Settings::GetInt("BestScore_" + NameOf(GameController::gameMode));
}

void ScoreManager::OnRegistered() {
    txtScore->SetNumber(Score);
    highScore->SetNumber(BestScore());
    // A board that is rebuilt in mid-match starts from nothing, and so must the total that is submitted.
    const engine::Ref<DemoGame> session = DemoGame::Instance;
    if (session && session->Score() != Score) session->ReportScore(Score);
}

void ScoreManager::AddScore(int scoreToAdd, bool doAnimate) {
    const int before = std::exchange(Score, Score + scoreToAdd);
    if (DemoGame::Instance) {
        DemoGame::Instance->ReportScore(Score);
    } else {
        engine::Log::Info("Null......");
    }
    // Two count-ups would write the label in turn, and the older one would hide the new floating
    // score too early.
    countUp_.Stop();
    countUp_ = Run(CountUp(before));
    if (doAnimate) ShowFloatingScore(scoreToAdd);
}

void ScoreManager::ShowFloatingScore(int points) {
    engine::Vec2 place = engine::Input::PointerPosition();
    // On a screen 1080 wide, x stays between 170 and 910. The width must be at least 340, since
    // clamp needs its lower limit not to exceed the upper.
    place.x = std::clamp(place.x, kEdgeMargin, engine::Screen::Size().x - kEdgeMargin);
    scoreAnimator->SetPosition({place, 0});
    txtAnimatedText->SetText("+" + std::to_string(points));
    txtAnimatedText->color = points >= kGoldenPoints ? look::kGold : look::kText;
    scoreAnimator->SetActive(true);
    txtAnimatedText->GetObject().Get<engine::Animator>()->Play("Float");
}

engine::Routine ScoreManager::CountUp(int from) {
    // Whole-number division: from 100 to 157 the step is 5, so the label runs from 105 to 145 in
    // nine frames. A gain below 10 gives step 0, and the old total stands for those frames.
    const int step = (Score - from) / kCountUpSteps;
    for (int done = 1; done < kCountUpSteps; ++done) {
        txtScore->SetNumber(from + done * step);
        co_await engine::NextFrame();
    }
    // Sets the exact total, which the rounded steps do not reach.
    txtScore->SetNumber(Score);
    co_await engine::Seconds(kFloatingSeconds);
    scoreAnimator->SetActive(false);
}

}  // namespace BlockBuilder
