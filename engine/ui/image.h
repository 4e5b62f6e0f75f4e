#pragma once

#include "engine/render/painter.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A picture in a box, nine-sliced if it has borders. Without a sprite it is a plain rectangle.
class Image : public Graphic {
public:
    enum class Fit { Stretch, Contain, Cover };
    /// The way the shown part grows with `fillAmount`. The round ones start at the top.
    enum class Fill { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise };

    Sprite sprite;
    Fit fit = Fit::Stretch;
    Fill fill = Fill::LeftToRight;
    float fillAmount = 1;
    float borderScale = 1;
    Blend blend = Blend::Alpha;

    Image() = default;
    explicit Image(Sprite picture, Color tint = kWhite) : sprite(std::move(picture)) { color = tint; }

    void Paint(Painter& painter) const override;
};

}  // namespace engine
