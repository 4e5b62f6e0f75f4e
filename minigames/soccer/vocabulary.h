#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class AnimationRecorder;
class Animator;
class Body;
class Camera;
class Figure;
class Image;
class Label;
class MeshRenderer;
class Slider;
class Speaker;
class SpriteRenderer;
class Trail;
class WorldText;
}  // namespace engine

/// Free-kick soccer. A unit is a metre; the middle of the goal line is the origin, and shots go towards +z.
namespace SoccerStrike {

using engine::Object;
using engine::Ref;
using engine::Refs;
using engine::Vec2;
using engine::Vec3;

/// What the ball can meet.
namespace tags {
inline constexpr const char* kBall = "Tag0";
inline constexpr const char* kDefender = "Tag1";
inline constexpr const char* kPost = "Tag8";
inline constexpr const char* kNet = "Tag9";
inline constexpr const char* kKeeper = "Player";
inline constexpr const char* kBonusTarget = "Timer";
}  // namespace tags

}  // namespace SoccerStrike
