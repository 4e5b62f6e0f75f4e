/*
 * Turns four text resources into the static rule tables; DataLoaded makes later calls return at
 * once.
 */
#include "minigames/bubble/rules/global_data.h"

#include <algorithm>

namespace BubbleShooter {
namespace {

/// Each line of the resource without its first column, by line number.
template <size_t kValues>
std::map<int, std::array<int, kValues>> ReadByLevel(const std::string& resource) {
    std::map<int, std::array<int, kValues>> byLevel;
    int level = 0;
    for (const std::vector<int>& row : MyUtilities::ParseFile(resource, kValues + 1)) {
        // The key is the count of rows read so far, from 1; the dropped first column is not
        // compared with it.
        std::copy(row.begin() + 1, row.end(), byLevel[++level].begin());
    }
    return byLevel;
}

}  // namespace

void GlobalData::LoadLevelData() {
    if (DataLoaded) return;
    // The first column is gone by now, so aim[1] is the third field of the line.
    for (const auto& [level, aim] : ReadByLevel<5>("MapData/config_aim_data")) LevelRequire[level] = aim[1];
    StarTarget = ReadByLevel<4>("MapData/config_star_evaluate_data");
    PreBubble = ReadByLevel<5>("MapData/pre_five_bubble_data");
    PointReward = MyUtilities::ParseFile("MapData/ScoreRulesData", 3);
    DataLoaded = true;
}

}  // namespace BubbleShooter
