#pragma once

#include <string>
#include <vector>

#include "engine/render/internal/fonts.h"
#include "engine/render/text_layout.h"

namespace engine::render {

/// Lengths are in ems.
struct ShapedGlyph {
    GlyphId id;
    /// The index of the first character that it stands for.
    size_t cluster = 0;
    float advance = 0;
    Vec2 offset;
};

struct ShapedParagraph {
    /// From left to right.
    std::vector<ShapedGlyph> glyphs;
    bool rightToLeft = false;
};

/// Picks faces, joins letters and orders them for display.
ShapedParagraph ShapeText(const std::u32string& characters, Font font);

/// One glyph for each character, as they stand. If they are read from right to left, `characters` is
/// turned round, so that lines break in the order of reading.
ShapedParagraph KeepDisplayOrder(std::u32string& characters);

}  // namespace engine::render
