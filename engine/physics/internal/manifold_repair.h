#pragma once

class btPersistentManifold;

/// Two corrections to the contact points that Bullet finds. Both take a manifold with at least one point.
namespace engine::simulation {

/// Bullet finds one point of a hull in each step, so a slim hull set down on its base would topple before
/// it had a foothold. This adds the corners with which a hull stands on a box.
void CompleteFooting(btPersistentManifold& manifold);

/// Bullet takes the gap that is left at an impact off the bounce, which would make equal impacts bounce
/// differently. This closes the gaps that the coming step would.
void CloseGapsOfBounces(btPersistentManifold& manifold, float stepSeconds);

}  // namespace engine::simulation
