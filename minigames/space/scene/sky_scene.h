#pragma once

namespace SpaceShooter {

/// Stars at three depths and a far planet, all drifting down past the ship.
void AddSky();

}  // namespace SpaceShooter
