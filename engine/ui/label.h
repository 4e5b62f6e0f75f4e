#pragma once

#include <optional>
#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Text in a box. Arabic is shaped and ordered as it is laid out.
class Label : public Graphic {
public:
    TextStyle style;

    Label() = default;
    explicit Label(std::string text, TextStyle textStyle = {});

    const std::string& Text() const { return text_; }
    /// The text without its tags.
    std::string PlainText() const;
    /// Shows `text` as it stands, so it is safe for whatever a peer or a server wrote.
    void SetText(std::string text, Markup markup = Markup::Literal);
    void SetNumber(long long number) { SetText(std::to_string(number)); }
    /// The size the text would take at its full size within that width; 0 sets no limit.
    Vec2 PreferredSize(float width = 0) const;
    /// Whether some of the text does not fit.
    bool IsCut() const { return Layout().IsCut(); }

    void Paint(Painter& painter) const override;

protected:
    /// The part of the box that the text may use.
    virtual Rect TextArea() const { return GetBox().LocalRect(); }
    const TextLayout& Layout() const;

private:
    /// The last layout, and what it was made for.
    struct Cache {
        TextLayout layout;
        TextStyle style;
        Vec2 size;
    };

    std::string text_;
    Markup markup_ = Markup::Literal;
    mutable std::optional<Cache> cache_;
};

}  // namespace engine
