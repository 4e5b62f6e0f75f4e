/*
 * Paints a sprite or plain colour into its box, in part if it is not wholly filled. Paint first
 * settles the area and the part of the picture to use, then picks one of three ways: a fan of
 * triangles for a clock-like fill, slices for a stretched sprite with borders, or one quad. Shares
 * from 0 to 1 describe the filled part, so the same share can cut both area and picture, which
 * uncovers the picture instead of squeezing it.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

const Rect kWhole{{0, 0}, {1, 1}};

Vec2 PointOf(Rect rect, Vec2 share) {
    return rect.min + rect.Size() * share;
}

Rect PartOf(Rect rect, Rect share) {
    return {PointOf(rect, share.min), PointOf(rect, share.max)};
}

Rect FilledShare(Image::Fill fill, float amount) {
    switch (fill) {
        case Image::Fill::LeftToRight: return {{0, 0}, {amount, 1}};
        case Image::Fill::RightToLeft: return {{1 - amount, 0}, {1, 1}};
        case Image::Fill::BottomToTop: return {{0, 0}, {1, amount}};
        case Image::Fill::TopToBottom: return {{0, 1 - amount}, {1, 1}};
        default: return kWhole;
    }
}

/// Where a clock's hand leaves the unit square after that share of a turn.
Vec2 RimAt(float turn) {
    // Sine for x and cosine for y start the hand at the top and turn it clockwise.
    const Vec2 hand{std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
    // Dividing by the longer part stretches the hand to the square's edge: an eighth of a turn
    // ends at the corner (1, 1).
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

void PaintSector(Painter& painter, const Image& image, Rect area, Rect uv) {
    // No eighth of a turn goes round a corner, so each is one triangle.
    constexpr float kEighth = 0.125f;
    const float way = image.fill == Image::Fill::Clockwise ? 1.0f : -1.0f;
    std::vector<PaintVertex> vertices;
    for (float from = 0; from < image.fillAmount; from += kEighth) {
        // An amount of 0.3 gives triangles ending at 0.125, 0.25 and 0.3.
        const float to = std::min(from + kEighth, image.fillAmount);
        for (const Vec2& share : {anchor::kCenter, RimAt(way * from), RimAt(way * to)}) {
            vertices.push_back({{PointOf(area, share), 0}, PointOf(uv, share), image.color});
        }
    }
    painter.Triangles(image.sprite, vertices, image.blend);
}

void PaintSliced(Painter& painter, const Image& image, Rect area) {
    // Borders that do not fit shrink all alike, so that round corners stay round.
    const Vec4 border = image.sprite.Border();
    // Borders of 20 and 20 in a width of 30 leave a scale of 0.75. The floor of 1 avoids dividing
    // by zero where an axis has no borders.
    const Vec2 room = area.Size() / glm::max(Vec2{border.x + border.z, border.y + border.w}, 1.0f);
    painter.Sliced(image.sprite, area, image.color, std::min({image.borderScale, room.x, room.y}));
}

}  // namespace

void Image::Paint(Painter& painter) const {
    Rect area = GetBox().LocalRect();
    if (color.a <= 0 || fillAmount <= 0 || area.Size().x <= 0 || area.Size().y <= 0) return;

    Rect uv = kWhole;
    if (sprite && fit != Fit::Stretch && sprite.Size().x > 0 && sprite.Size().y > 0) {
        const Vec2 scale = area.Size() / sprite.Size();
        if (fit == Fit::Contain) {
            // A 200 x 100 sprite in a 100 x 100 box is painted 100 x 50.
            area = Rect::Around(area.Center(), sprite.Size() * std::min(scale.x, scale.y));
        } else {
            // Here the box stays full and the picture is cropped: the same sprite shows the middle
            // half of its width.
            uv = Rect::Around(anchor::kCenter, scale / std::max(scale.x, scale.y));
        }
    }

    const Rect shown = FilledShare(fill, Clamp01(fillAmount));
    if ((fill == Fill::Clockwise || fill == Fill::Anticlockwise) && fillAmount < 1) {
        PaintSector(painter, *this, area, uv);
    } else if (sprite && fit == Fit::Stretch && sprite.Border() != Vec4{0}) {
        // The area is cut before slicing, so a partly filled bar still has borders at both ends.
        PaintSliced(painter, *this, PartOf(area, shown));
    } else {
        painter.Quad(sprite, PartOf(area, shown), color, PartOf(uv, shown), blend);
    }
}

}  // namespace engine
