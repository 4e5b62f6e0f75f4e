#pragma once

#include <optional>

#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// How good a keeper is.
struct LevelGK {
    float _responsive;
    float _flyDistance;
    float _moveSpeed;
};

/// How an animator plays the keeper's moves at one level.
struct KeeperController {
    float speed = 1;
};

/// Holds the keeper's levels and applies one. The last is for a keeper whom a person steers.
class GoalKeeperLevel : public engine::Component {
public:
    static inline Ref<GoalKeeperLevel> share;
    static inline engine::Event<const LevelGK&, int> EventChangeLevel;

    std::vector<LevelGK> _levels{
        {1.2f, 0.5f, 0.2f}, {1.5f, 0.9f, 0.5f}, {1.8f, 1.1f, 0.8f}, {2.1f, 1.2f, 1.1f}, {2.4f, 1.3f, 1.4f},
        {2.7f, 1.4f, 1.7f}, {3.0f, 1.5f, 2.0f}, {3.0f, 1.6f, 2.3f}, {3.2f, 1.7f, 2.6f}, {3.4f, 1.8f, 2.9f},
        {3.6f, 1.9f, 3.0f}, {3.8f, 2.0f, 3.0f}, {4.0f, 2.1f, 3.0f}, {3.0f, 1.1f, 2.6f}};
    /// One for each level, for the keeper and for his hidden copy.
    std::vector<KeeperController> _animatorControllers, _animatorControllerClones;
    Ref<engine::Animator> _animator, _animatorClone;

    int Level() const { return _level; }
    /// A level that does not exist changes nothing.
    void setLevel(int level);
    /// Empty, with a warning, for a level that does not exist.
    std::optional<LevelGK> getLevelGK(int level) const;
    int getMaxLevel() const { return static_cast<int>(_levels.size()) - 1; }
    void setGKControlByHuman() { setLevel(getMaxLevel()); }
    void setGKPreviousLevel() { setLevel(_previousLevel); }

private:
    void OnCreate() override { share = this; }

    int _level = 0;
    int _previousLevel = 0;
};

}  // namespace SoccerStrike
