#pragma once

#include <vector>

#include "engine/render/internal/fonts.h"
#include "engine/render/internal/styled_text.h"
#include "engine/render/text_layout.h"

namespace engine {

/// The glyphs of a laid-out text, aligned within a block of `size` whose origin is its top left corner.
struct TextLayout::Data {
    struct Glyph {
        render::GlyphId id;
        Vec2 pen;
        render::CharacterStyle style;
    };

    std::vector<Glyph> glyphs;
    TextStyle style;
    Vec2 size;
    /// How far it had to shrink. The glyphs have; outline and shadow have yet to.
    float scale = 1;
    bool cut = false;

    /// Where the block's origin goes when it is aligned in `box`.
    Vec2 OriginIn(Rect box) const;
};

}  // namespace engine
