/*
 * Builds icons, fitted pictures, round avatars and turning rays. Sunburst is a Picture that is
 * tinted and kept turning, while AvatarImage paints itself in layers from the shadow up, with
 * every inset a share of the diameter so that its proportions hold at any size.
 */
#include "framework/look/pictures.h"

#include <algorithm>

#include "framework/look/internal/parts.h"
#include "framework/look/internal/plate.h"

namespace look {

using engine::Image;
using engine::Rect;
using engine::Sprite;

Widget<engine::Label> Icon(Ref<Object> parent, std::string icon, float side, Color color) {
    return AddLabel(Area(parent, "Icon", Vec2{side}), std::move(icon), IconStyle(side), color);
}

Widget<Image> Picture(Ref<Object> parent, std::string_view sprite, Vec2 size) {
    // "look/coin" is named "coin". Without a slash, rfind gives npos, which wraps to 0 when 1 is
    // added, so the whole name is kept.
    const std::string name(sprite.substr(sprite.rfind('/') + 1));
    const Ref<Image> image = Area(parent, name, size)->Add<Image>(sprite.empty() ? Sprite() : Sprite(sprite));
    image->fit = Image::Fit::Contain;
    return image;
}

void AvatarImage::Paint(engine::Painter& painter) const {
    const Rect box = GetBox().LocalRect();
    // The shorter side counts, so the avatar stays round in an oblong box.
    const float diameter = std::min(box.Size().x, box.Size().y);
    const Rect outer = Rect::Around(box.Center(), Vec2{diameter});
    const Rect gap = Grown(outer, -0.055f * diameter);
    const Rect inner = Grown(outer, -0.075f * diameter);

    const Sprite disc("look/disc");
    const Vec2 drop{0, -0.035f * diameter};
    painter.Quad(disc, {outer.min + drop, outer.max + drop}, kScrim.WithAlpha(0.35f * color.a));
    painter.Quad(disc, outer, ringColor.WithAlpha(ringColor.a * color.a));
    // This disc covers all but the rim of the one before, which leaves the ring.
    painter.Quad(disc, gap, kIndigo.WithAlpha(color.a));
    // A sprite without a width also counts as none, which keeps zero out of the division below.
    if (!sprite || sprite.Size().x <= 0) {
        painter.Quad(Sprite("look/nobody"), inner, color);
        return;
    }
    // A picture of 400 by 200 gives (0.5, 1): the middle half of its width is shown, undistorted.
    const Vec2 shownShare = std::min(sprite.Size().x, sprite.Size().y) / sprite.Size();
    painter.PushClip(inner, inner.Size().x / 2);
    painter.Quad(sprite, inner, color, Rect::Around(anchor::kCenter, shownShare));
    painter.PopClip();
}

Widget<AvatarImage> Avatar(Ref<Object> parent, float diameter, Color ringColor) {
    const Ref<AvatarImage> avatar = Area(parent, "Avatar", Vec2{diameter})->Add<AvatarImage>();
    avatar->ringColor = ringColor;
    return avatar;
}

Widget<Image> Sunburst(Ref<Object> parent, float diameter, Color color) {
    const Widget<Image> rays = Picture(parent, "look/rays", Vec2{diameter}).Tinted(color);
    KeepTurning(rays, 14);
    return rays;
}

}  // namespace look
