#pragma once

/// The measures of the lane, which runs towards -z from the ball's place at z = 0. Its proportions across
/// are those of a real one. Heights are from its boards.
namespace bowling::lane {

inline constexpr float kBallRadius = 0.75f;
inline constexpr float kHalfWidth = 3.65f;
/// Deeper than the ball's radius, so that no curve can lift a ball out again.
inline constexpr float kGutterRadius = 0.82f;
/// To the outer edge of a gutter.
inline constexpr float kOuterHalfWidth = kHalfWidth + 2 * kGutterRadius;

inline constexpr float kStartZ = 9;
inline constexpr float kHeadPinZ = -48;
inline constexpr float kPinSpacing = 2.1f;
inline constexpr float kPinRowSpacing = kPinSpacing * 0.866f;
/// The boards end and the pit begins.
inline constexpr float kEndZ = kHeadPinZ - 3 * kPinRowSpacing - 0.8f;

/// The swing's degrees for each unit of the finger's height in the world.
inline constexpr float kSwingDegreesPerUnit = 30;
/// A finger this high, on the upper half of the ball, holds it straight down; any higher is a forward swing.
inline constexpr float kPlumbFingerHeight = 1.5f * kBallRadius;
/// The world height of the boards. The plumb finger then asks for a swing of one whole turn, which is none,
/// and no pull towards the player takes the finger below 0, where it would be mistaken for placing.
inline constexpr float kSurfaceY = 360 / kSwingDegreesPerUnit - kPlumbFingerHeight;

}  // namespace bowling::lane
