/*
 * Paints the rounded plate that widgets are made of, from back to front: shadow, body, sheen,
 * glint, rim. PlateImage paints one over its own box, while PaintPlate serves callers with a
 * rectangle of their own.
 */
#include "framework/look/internal/plate.h"

#include <algorithm>

namespace look {
namespace {

using engine::Rect;
using engine::Sprite;

/// Of the nine-sliced pictures, in their own pixels.
constexpr float kCornerPixels = 64;
constexpr Color kShadow = Color::Hex(0x06031A, 0.5f);

void PaintSliced(engine::Painter& painter, std::string_view sprite, Rect area, Color color, float radius) {
    // Corners never exceed half the shorter side: kCapsule on 260 x 76 gives 38, and a slice scale
    // of 38 / 64.
    const float fitting = std::min({radius, area.Size().x / 2, area.Size().y / 2});
    if (color.a > 0 && fitting > 0) painter.Sliced(Sprite(sprite), area, color, fitting / kCornerPixels);
}

/// White light would grey a dark plate, so the darker the plate the more of its hue the light keeps.
Color LightOn(Color plate) {
    // The floor of 0.01 keeps a black plate from dividing by zero. Lighter gets 0.8 at full
    // brightness but only 0.2 at half.
    const float brightness = std::max({plate.r, plate.g, plate.b, 0.01f});
    return (plate * (1 / brightness)).Lighter(0.8f * brightness * brightness);
}

}  // namespace

void PaintPlate(engine::Painter& painter, Rect area, Color color, const Finish& finish) {
    const float radius = std::min({finish.radius, area.Size().x / 2, area.Size().y / 2});
    if (finish.shadow > 0) {
        const Vec2 drop{0, -0.4f * finish.shadow};
        // With shadow 28 it drops 11.2 and spreads 28, so it shows 16.8 above the plate and 39.2
        // below.
        PaintSliced(painter, "look/shadow", Grown({area.min + drop, area.max + drop}, finish.shadow),
                    kShadow.WithAlpha(kShadow.a * color.a), 2 * finish.shadow + 0.3f * radius);
    }
    if (finish.radius > 0) {
        PaintSliced(painter, "look/round", area, color, radius);
    } else {
        painter.Quad({}, area, color);
    }
    // At radius 0 PaintSliced draws nothing, so square plates get neither sheen nor rim.
    PaintSliced(painter, "look/sheen", area, LightOn(color).WithAlpha(finish.sheen * color.a), radius);
    if (finish.glint) {
        painter.Quad(Sprite("look/glint"),
                     {{area.min.x, area.max.y - radius}, {area.min.x + radius, area.max.y}},
                     engine::kWhite.WithAlpha(0.6f * color.a));
    }
    PaintSliced(painter, "look/outline", area, finish.rim, radius);
}

void PlateImage::Paint(engine::Painter& painter) const {
    PaintPlate(painter, GetBox().LocalRect(), color, finish);
}

Widget<PlateImage> AddPlate(Ref<Object> object, Color color, const Finish& finish) {
    const Ref<PlateImage> plate = object->Add<PlateImage>();
    plate->color = color;
    plate->finish = finish;
    return plate;
}

}  // namespace look
