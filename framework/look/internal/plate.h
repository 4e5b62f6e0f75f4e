#pragma once

#include "engine/ui/image.h"
#include "framework/look/widget.h"

namespace look {

/// For a radius: as round as the rectangle allows.
inline constexpr float kCapsule = 10000;

/// A rounded rectangle and its finish; most widgets are a few of these.
struct Finish {
    float radius = kTileRadius;
    /// How strongly light falls on its top, 0..1.
    float sheen = 0;
    /// How far its shadow spreads.
    float shadow = 0;
    /// A spot of light in the top left corner.
    bool glint = false;
    Color rim = engine::kClear;
};

void PaintPlate(engine::Painter& painter, engine::Rect area, Color color, const Finish& finish);

/// An image that is such a rectangle.
class PlateImage : public engine::Image {
public:
    Finish finish;

    void Paint(engine::Painter& painter) const override;
};

Widget<PlateImage> AddPlate(Ref<Object> object, Color color, const Finish& finish);

inline engine::Rect Grown(engine::Rect rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

}  // namespace look
