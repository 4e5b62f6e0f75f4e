#pragma once

#include <cstdint>
#include <span>

#include "engine/render/internal/bitmap.h"

namespace engine::render {

/// The signed distance to the edge of an anti-aliased shape, at the centre of each `step` by `step` block
/// of its pixels: 0 at `reach` pixels outside, 255 as far inside. The shape must not touch the border.
///
/// FreeType can make such fields too, but takes milliseconds a glyph, and glyphs are made in mid-game.
Bitmap DistanceField(std::span<const std::uint8_t> coverage, glm::ivec2 size, int step, float reach);

}  // namespace engine::render
