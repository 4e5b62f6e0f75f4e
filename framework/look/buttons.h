#pragma once

#include <string>

#include "engine/audio/sound.h"
#include "engine/ui/image.h"
#include "framework/look/widget.h"

namespace look {

/// Gives the control on its object a lip, a face that sinks, a click and a grey look while it is disabled.
class ButtonLook : public engine::Component {
public:
    Color color = kGreen;
    /// Empty for a button whose handler makes its own sound.
    engine::Sound sound{"look/click"};
    /// What is put inside it sinks with the button.
    Ref<engine::Image> face;
    Ref<engine::Image> lip;
    /// An icon button's is its icon.
    Ref<engine::Label> caption;

    /// Brings the parts up to date. It happens by itself in every frame.
    void Refresh();

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnLateFrame() override;

    Ref<engine::Control> control_;
    float sunkShare_ = 0;
    bool greyed_ = false;
};

/// A button of any colour. `icon`, a name of the icon font, goes before the text.
Widget<engine::Button> ColorButton(Ref<Object> parent, std::string name, std::string text, Color color,
                                   Vec2 size = kButtonSize, std::string icon = {});
/// Green: the way on.
Widget<engine::Button> PrimaryButton(Ref<Object> parent, std::string name, std::string text,
                                     Vec2 size = kButtonSize);
/// Violet: the other choices.
Widget<engine::Button> QuietButton(Ref<Object> parent, std::string name, std::string text,
                                   Vec2 size = kButtonSize);
/// Gold: money and prizes.
Widget<engine::Button> GoldButton(Ref<Object> parent, std::string name, std::string text,
                                  Vec2 size = kButtonSize);
/// Red: what cannot be undone.
Widget<engine::Button> AlertButton(Ref<Object> parent, std::string name, std::string text,
                                   Vec2 size = kButtonSize);
/// A square button with an icon of the icon font, such as "pause".
Widget<engine::Button> IconButton(Ref<Object> parent, std::string name, std::string icon,
                                  Color color = kQuiet, float side = kTouchSize);
/// "Button-Close", on the top right corner of a card.
Widget<engine::Button> CloseButton(Ref<Object> card);
/// Text alone that can be tapped, such as a link.
Widget<engine::Button> TextButton(Ref<Object> parent, std::string name, std::string text,
                                  Vec2 size = {600, kTouchSize});
/// Makes any widget, such as a card or a picture, a button that shrinks under the finger and clicks.
Widget<engine::Button> Tappable(Ref<Object> object);

// The same without a parent, for the list of a Column, Row or Grid.
Widget<engine::Button> PrimaryButton(std::string name, std::string text, Vec2 size = kButtonSize);
Widget<engine::Button> QuietButton(std::string name, std::string text, Vec2 size = kButtonSize);
Widget<engine::Button> GoldButton(std::string name, std::string text, Vec2 size = kButtonSize);
Widget<engine::Button> AlertButton(std::string name, std::string text, Vec2 size = kButtonSize);

/// The label of a button or a choice: its text, or the icon of an icon button.
Ref<engine::Label> CaptionOf(Ref<Object> control);

}  // namespace look
