/*
 * Looks rewards up in GlobalData::PointReward, so LoadLevelData must run first; until then the
 * table holds zeros.
 */
#include "minigames/bubble/rules/rewards.h"

#include <algorithm>

#include "minigames/bubble/rules/global_data.h"

namespace BubbleShooter {
namespace {

constexpr int kLastRow = 14;
constexpr size_t kComboColumn = 1;
constexpr size_t kFallColumn = 2;
constexpr int kPointsPerFurtherCombo = 2000;
constexpr int kPointsPerFurtherFall = 1000;

int Rule(int row, size_t column) {
    return GlobalData::PointReward.at(static_cast<size_t>(std::min(row, kLastRow))).at(column);
}

int BeyondTable(int row) {
    return std::max(row - kLastRow, 0);
}

}  // namespace

int ComboReward(int comboCount) {
    // A 16th pop in a row earns the reward of row 14 plus 2 x 2000.
    return Rule(comboCount, kComboColumn) + BeyondTable(comboCount) * kPointsPerFurtherCombo;
}

int FallReward(int count) {
    // Sixteen bubbles earn 14 times the value of row 14 plus 2 x 1000.
    return Rule(count, kFallColumn) * std::min(count, kLastRow) + BeyondTable(count) * kPointsPerFurtherFall;
}

int VictoryReward(int shotsLeft) {
    // No further step is added here, so 20 spare bubbles are worth as much each as 14.
    return Rule(shotsLeft, kFallColumn);
}

}  // namespace BubbleShooter
