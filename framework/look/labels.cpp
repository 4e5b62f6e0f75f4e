/*
 * Builds the text widgets, from plain titles to pills with a coin or icon. The plain ones differ
 * in box, style and colour, and all go through AddLabel. Badge and CoinAmount start from Pill and
 * adjust it. PillLabel paints its plate, then its sign, then lets Label draw the text in the area
 * that TextArea leaves free.
 */
#include "framework/look/labels.h"

#include <algorithm>

#include "framework/look/internal/parts.h"
#include "framework/look/internal/plate.h"

namespace look {
namespace {

using engine::Label;
using engine::Rect;

// In text sizes.
constexpr float kPictureSide = 1.3f;
constexpr float kIconSide = 1.1f;
constexpr float kSignGap = 0.22f;

}  // namespace

Widget<Label> Title(Ref<Object> parent, std::string text) {
    return AddLabel(Area(parent, "Title", {720, 110}), std::move(text), HeadingStyle(kTitleTextSize))
        .Dock(anchor::kTop, {0, 36});
}

Widget<Label> Heading(Ref<Object> parent, std::string text, Vec2 size) {
    return AddLabel(Area(parent, "Heading", size), std::move(text), HeadingStyle(kHeadingTextSize));
}

Widget<Label> Body(Ref<Object> parent, std::string text, Vec2 size) {
    return AddLabel(Area(parent, "Body", size), std::move(text), PlainStyle(kBodyTextSize));
}

Widget<Label> Caption(Ref<Object> parent, std::string text, Vec2 size) {
    // The object is called Note, so CaptionOf, which goes by the name Caption, does not take it
    // for a control's label.
    return AddLabel(Area(parent, "Note", size), std::move(text), PlainStyle(kCaptionTextSize), kMutedText);
}

Widget<Label> Number(Ref<Object> parent, std::string text, float textSize) {
    return AddLabel(Area(parent, "Number", Vec2{5, 1.3f} * textSize), std::move(text),
                    OutlinedStyle(textSize));
}

void PillLabel::Paint(engine::Painter& painter) const {
    // A solid colour is a raised tag; a see-through one is a well.
    const Finish finish{.radius = kCapsule, .sheen = plateColor.a < 1 ? 0 : 0.7f};
    PaintPlate(painter, GetBox().LocalRect(), plateColor, finish);
    if (SignWidth() > 0) PaintSign(painter);
    Label::Paint(painter);
}

Rect PillLabel::TextArea() const {
    const Rect box = GetBox().LocalRect();
    const float inset = plateColor.a > 0 ? 0.2f * box.Size().y : 0;
    // Only the left side gives way to the sign; PaintSign then places the sign against the text,
    // wherever its alignment puts it.
    return {box.min + Vec2{inset + SignWidth(), 0}, box.max - Vec2{inset, 0}};
}

float PillLabel::SignWidth() const {
    if (!picture && icon.empty()) return 0;
    // The gap counts only when there is text: at text size 40 a picture takes 60.8 with text and
    // 52 alone.
    return style.size * ((picture ? kPictureSide : kIconSide) + (Text().empty() ? 0 : kSignGap));
}

void PillLabel::PaintSign(engine::Painter& painter) const {
    const Rect text = TextArea();
    const float slackShare =
        style.align == engine::Align::Left ? 0 : (style.align == engine::Align::Right ? 1 : 0.5f);
    // Sign and text are aligned as one group. In a 280 x 84 coin pill the text area runs from 88.3
    // to 263.2; a text 100 wide starts at 125.75 and the coin at 54.25, so the pair is centred on
    // 140.
    const float left = text.min.x + (text.Size().x - Layout().Size().x) * slackShare - SignWidth();
    const float side = style.size * (picture ? kPictureSide : kIconSide);
    const Rect area = Rect::Around({left + side / 2, text.Center().y}, Vec2{side});
    if (picture) {
        // A picture keeps its own colours and follows only the label's alpha; an icon takes the
        // label's colour.
        painter.Quad(picture, area, engine::kWhite.WithAlpha(color.a));
        return;
    }

    engine::TextStyle iconStyle = style;
    iconStyle.font = engine::Font::Icons;
    iconStyle.size = side;
    iconStyle.align = engine::Align::Center;
    // The layout is kept between paints and made anew only when the icon or its style changes,
    // size included.
    if (icon != laidOutIcon_ || iconStyle != laidOutStyle_) {
        iconLayout_ = engine::TextLayout(icon, engine::Markup::Literal, iconStyle, {});
        laidOutIcon_ = icon;
        laidOutStyle_ = iconStyle;
    }
    painter.Text(iconLayout_, area, color);
}

Widget<PillLabel> Pill(Ref<Object> parent, std::string text, Vec2 size, Color color, std::string icon) {
    const Ref<PillLabel> pill = Area(parent, "Pill", size)->Add<PillLabel>();
    const float textSize = 0.56f * size.y;
    pill->style = color.a < 1 ? LineStyle(textSize) : OutlinedStyle(textSize, color.Darker(0.45f));
    pill->plateColor = color;
    pill->icon = std::move(icon);
    pill->SetText(std::move(text));
    return pill;
}

Widget<PillLabel> Badge(Ref<Object> parent, std::string text, Color color) {
    constexpr float kHeight = 60;
    const Widget<PillLabel> badge = Pill(parent, std::move(text), Vec2{kHeight}, color).Named("Badge");
    // Room for a count to gain a digit.
    const float width = badge->PreferredSize().x + 0.7f * kHeight;
    // Up to a preferred width of 18 the badge stays 60 x 60, which the capsule makes a circle.
    return badge.Sized(std::max(kHeight, width), kHeight).At(anchor::kTopRight, Vec2{-12});
}

Widget<PillLabel> CoinAmount(Ref<Object> parent, std::string amount, Vec2 size, Color plateColor) {
    const Widget<PillLabel> pill = Pill(parent, std::move(amount), size, plateColor);
    pill->picture = engine::Sprite("look/coin");
    return pill.Named("Coins").Tinted(kGold);
}

}  // namespace look
