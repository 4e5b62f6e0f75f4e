/*
 * Applies a level by handing its values to the parts that use them: the delay factor to
 * GoalKeeper, the flight distance to GoalKeeperHorizontalFly and the playing speeds to the two
 * animators. Listeners are told last.
 */
#include "minigames/soccer/keeper/goal_keeper_level.h"

#include "engine/animation/animator.h"
#include "minigames/soccer/keeper/goal_keeper.h"
#include "minigames/soccer/keeper/goal_keeper_horizontal_fly.h"

namespace SoccerStrike {
namespace {

float DelayFactorOf(int level) {
    if (level == 0) return 0.3f;
    return level == 1 ? 0.7f : 1;
}

}  // namespace

std::optional<LevelGK> GoalKeeperLevel::getLevelGK(int level) const {
    if (level >= 0 && level <= getMaxLevel()) return _levels[level];
    engine::Log::Warning("Level {} excceed tha max level : {}", level, _levels.size());
    return {};
}

void GoalKeeperLevel::setLevel(int level) {
    const std::optional<LevelGK> entry = getLevelGK(level);
    if (!entry) return;
    // Going from level 4 to the last, 13, stores 4. Leaving 13 stores nothing, so
    // setGKPreviousLevel finds the 4 again.
    if (_level != getMaxLevel()) _previousLevel = _level;
    _level = level;

    GoalKeeper::share->_delayFactor = DelayFactorOf(level);
    GoalKeeperHorizontalFly::share->setFlyDistance(entry->_flyDistance);
    // Both lists need an entry for this level, or at() throws.
    _animator->speed = _animatorControllers.at(level).speed;
    _animatorClone->speed = _animatorControllerClones.at(level).speed;
    EventChangeLevel.Raise(*entry, level);
}

}  // namespace SoccerStrike
