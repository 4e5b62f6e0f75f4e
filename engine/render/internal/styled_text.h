#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text_layout.h"

namespace engine::render {

/// What markup can say about a character.
struct CharacterStyle {
    float size = 0;
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
};

/// A text between two line breaks, with a style for each character.
struct StyledParagraph {
    std::u32string characters;
    std::vector<CharacterStyle> styles;
};

/// Decodes `text` and reads its tags, if it is rich. A tag that is not understood stays in the text.
/// There is always at least one paragraph.
std::vector<StyledParagraph> ReadParagraphs(std::string_view text, Markup markup, float size);

}  // namespace engine::render
