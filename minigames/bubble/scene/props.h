#pragma once

#include <vector>

#include "engine/core/template.h"
#include "engine/render/sprite.h"

// The things that are made during play: bubbles, the dots of the guide and fireworks.
namespace BubbleShooter {

engine::Template BubbleTemplate();
engine::Template DotTemplate();
/// By colour - 1.
std::vector<engine::Sprite> DotPictures();
engine::Template FireworkTemplate();

}  // namespace BubbleShooter
