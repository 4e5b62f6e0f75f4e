#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "framework/look/widget.h"

// Texts are literal; for tags, call SetText(text, engine::Markup::Rich) on the label.
namespace look {

/// The heading of a card, 720 x 110, docked at the top of its parent.
Widget<engine::Label> Title(Ref<Object> parent, std::string text);
/// One line, such as a name or the heading of a section.
Widget<engine::Label> Heading(Ref<Object> parent, std::string text, Vec2 size = {720, 76});
/// Running text that wraps.
Widget<engine::Label> Body(Ref<Object> parent, std::string text, Vec2 size = {720, 130});
/// Small and muted.
Widget<engine::Label> Caption(Ref<Object> parent, std::string text, Vec2 size = {720, 52});
/// A score, a clock or a shout, outlined so that it reads over any scene. Its box is 5 x 1.3 text sizes.
Widget<engine::Label> Number(Ref<Object> parent, std::string text, float textSize = kNumberTextSize);

/// A label on a capsule that fills its box, with an optional icon before the text.
class PillLabel : public engine::Label {
public:
    Color plateColor = kWell;
    /// A name of the icon font, or a picture; the picture wins.
    std::string icon;
    engine::Sprite picture;

    void Paint(engine::Painter& painter) const override;

private:
    engine::Rect TextArea() const override;
    /// What the icon or picture takes of the width, with the gap after it.
    float SignWidth() const;
    void PaintSign(engine::Painter& painter) const;

    mutable engine::TextLayout iconLayout_;
    mutable std::string laidOutIcon_;
    mutable engine::TextStyle laidOutStyle_;
};

Widget<PillLabel> Pill(Ref<Object> parent, std::string text, Vec2 size = {260, 76}, Color color = kWell,
                       std::string icon = {});
/// A small count or tag, on the top right corner of its parent.
Widget<PillLabel> Badge(Ref<Object> parent, std::string text, Color color = kAlert);
/// A coin and a golden amount. The text's size follows the height. Pass engine::kClear for no plate.
Widget<PillLabel> CoinAmount(Ref<Object> parent, std::string amount, Vec2 size = {280, 84},
                             Color plateColor = kWell);

}  // namespace look
