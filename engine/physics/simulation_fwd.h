#pragma once

/// What stands behind bodies and colliders. Nothing in it is for games.
namespace engine::simulation {

enum class Dimensions { Two, Three };

class Actor;
class Part;
struct BodyTraits;
struct Geometry;

}  // namespace engine::simulation
