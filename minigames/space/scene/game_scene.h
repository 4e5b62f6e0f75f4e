#pragma once

namespace SpaceShooter {

/// The match: sky, ship, waves and the tournament around them.
void BuildGameScene();

}  // namespace SpaceShooter
