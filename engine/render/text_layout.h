#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
/// Icons draws the icon font's ligatures: the text "settings" is a cogwheel.
enum class Font { Text, Icons };

/// How a text is to be read.
enum class Markup {
    /// As it stands. Always so for what a peer wrote.
    Literal,
    /// With <color=#rrggbb or a name>, <size=n>, <b> and <i>.
    Rich,
    /// Arabic that is already shaped and runs left to right in memory: drawn in that order.
    DisplayOrder,
};

struct TextStyle {
    float size = 44;
    Font font = Font::Text;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1;
    bool wrap = true;
    /// Text that overflows its box shrinks down to this share of `size`, and is then cut with an ellipsis.
    float shrinkTo = 0.6f;
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    Vec2 shadowOffset;
    Color shadowColor = kClear;

    bool operator==(const TextStyle&) const = default;
};

/// Text that has been shaped, ordered for reading, broken into lines and placed in a box.
/// Needs no window. Invalid UTF-8 shows as replacement marks.
class TextLayout {
public:
    struct Data;

    TextLayout() = default;
    /// A side of `box` that is 0 sets no limit.
    TextLayout(std::string_view text, Markup markup, const TextStyle& style, Vec2 box);

    /// What the lines take up.
    Vec2 Size() const;
    /// Whether some of the text had to be cut.
    bool IsCut() const;

    /// For the renderer.
    const Data* GetData() const { return data_.get(); }

private:
    std::shared_ptr<const Data> data_;
};

}  // namespace engine
