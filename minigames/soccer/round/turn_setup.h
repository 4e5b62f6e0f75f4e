#pragma once

namespace SoccerStrike {

enum class BallSpot { Same, Random };

void PlaceBall(BallSpot spot);
/// Puts the wall up for the ball's place, or takes it away.
void PlaceWall(bool isWall);
/// Makes the keeper, the goal check and the cameras ready for a shot from the ball's place.
void ReadyGoal();

}  // namespace SoccerStrike
