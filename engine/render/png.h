#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace engine {

/// The bytes of a PNG file of the picture. Empty for a missing or corrupt one.
std::string ToPng(const Sprite& sprite);

}  // namespace engine
