#pragma once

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

    const std::string& Text() const;
    /// Shows `text` as it stands, so it is safe for whatever a peer or a server wrote.
    void SetText(std::string text, Markup markup = Markup::Literal);
    void SetNumber(long long number) { SetText(std::to_string(number)); }
    /// The size the text would take at its full size within that width; 0 sets no limit.
    Vec2 PreferredSize(float width = 0) const;

    void Paint(Painter& painter) const override;
};

}  // namespace engine
