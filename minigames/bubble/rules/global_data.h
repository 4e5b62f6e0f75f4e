#pragma once

#include <array>
#include <map>

#include "minigames/bubble/rules/my_utilities.h"

namespace BubbleShooter {

/// The rule tables, which are read once for the whole process, and the level to play.
struct GlobalData {
    enum class GameMode { PUZZLE_MODE };

    static constexpr int ENDLESS_TARGET_EACHLEVEL = 200000;
    static constexpr int LEVELUP_RATE = 6;

    static inline int Level = 1;
    static inline GameMode gameMode = GameMode::PUZZLE_MODE;
    static inline bool DataLoaded = false;
    static inline bool REDUCED_VERSION = false;

    // By level, from 1.
    static inline std::map<int, int> LevelRequire;
    /// The level's shots, then the scores for one, two and three stars.
    static inline std::map<int, std::array<int, 4>> StarTarget;
    static inline std::map<int, std::array<int, 5>> PreBubble;
    /// Row n holds n, the reward for the nth pop in a row, and that for each of n bubbles that fall together.
    static inline Table PointReward = Table(15, std::vector<int>(3));

    static int GetCurrentLevel() { return Level; }
    static void SetCurrentLevel(int level) { Level = level; }
    static void LoadLevelData();
};

}  // namespace BubbleShooter
