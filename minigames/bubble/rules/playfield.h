#pragma once

// The measures of the field of play, in world units.
namespace BubbleShooter {

/// The distance between two neighbours in a row, which is what a bubble measures across.
inline constexpr float BUBBLE_RADIUS = 0.425f;
/// Half the side of the box in which a shot meets a bubble.
inline constexpr float BUBBLE_COLLIDE_RADIUS = 0.25f;

inline constexpr float LeftWall = -2.24f;
inline constexpr float RightWall = 2.2f;
inline constexpr float TopWall = 4;
inline constexpr float BotWall = -4;
/// The height at which the board keeps its lowest bubble.
inline constexpr float BotLimit = -0.2f;
/// The lowest height at which the board's top row rests.
inline constexpr float TopLimit = 3;

// Where the centre of a shot turns round.
inline constexpr float kLeftBounceX = LeftWall + BUBBLE_RADIUS / 2;
inline constexpr float kRightBounceX = RightWall - BUBBLE_RADIUS / 2;

/// Which edge of the field a shot has crossed.
enum class Edge { None, Left, Right, Top, Bottom };

}  // namespace BubbleShooter
