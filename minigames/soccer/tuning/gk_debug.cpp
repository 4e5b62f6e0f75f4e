/*
 * Connects two sliders and their labels to the keeper's anticipation and level. The first slider
 * writes straight to the keeper and updates its own label. The second asks GoalKeeperLevel for a
 * level, and its label changes when EventChangeLevel reports one.
 */
#include "minigames/soccer/tuning/gk_debug.h"

#include "minigames/soccer/keeper/goal_keeper.h"
#include "minigames/soccer/keeper/goal_keeper_level.h"

namespace SoccerStrike {
namespace {

constexpr float kLeastPredictFactor = 1;
constexpr float kGreatestPredictFactor = 20;

// A float, so that dividing a level by it keeps the fraction: level 3 of 10 puts the slider at
// 0.3, not 0.
float MaxLevel() {
    return static_cast<float>(GoalKeeperLevel::share->getMaxLevel());
}

}  // namespace

void GKDebug::OnStart() {
    const Ref<GoalKeeper> keeper = GoalKeeper::share;
    Follow(_sliderPredictFactor,
           engine::InverseLerp(kLeastPredictFactor, kGreatestPredictFactor, keeper->_predictFactor));
    _labelPredictFactor->SetNumber(std::lround(keeper->_predictFactor));
    Bind(_sliderPredictFactor, [this, keeper](float value) {
        // Whole factors only: the slider's middle gives 10.5, which is cut to 10.
        keeper->_predictFactor = std::trunc(engine::Lerp(kLeastPredictFactor, kGreatestPredictFactor, value));
        _labelPredictFactor->SetNumber(std::lround(keeper->_predictFactor));
    });

    Bind(_sliderLevelGK, [](float value) {
        // Cut down to a whole level, so the highest one needs the slider at its very end.
        if (GoalKeeperLevel::share) GoalKeeperLevel::share->setLevel(static_cast<int>(value * MaxLevel()));
    });
    GoalKeeperLevel::EventChangeLevel.Listen(*this, [this](const LevelGK&, int level) {
        Follow(_sliderLevelGK, static_cast<float>(level) / MaxLevel());
        _labelLevelGK->SetNumber(level);
    });
}

}  // namespace SoccerStrike
