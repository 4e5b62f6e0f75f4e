#pragma once

// What pops and falls are worth, by GlobalData::PointReward and by a fixed step beyond its last row.
namespace BubbleShooter {

/// For each bubble that breaks or falls, on top of the rewards below.
inline constexpr int kBubblePoints = 10;

/// For a shot that is the `comboCount`th in a row to pop.
int ComboReward(int comboCount);
/// For that many bubbles falling together.
int FallReward(int count);
/// For each spare bubble after a victory.
int VictoryReward(int shotsLeft);

}  // namespace BubbleShooter
