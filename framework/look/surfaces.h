#pragma once

#include <string>

#include "engine/ui/image.h"
#include "framework/look/widget.h"

namespace look {

/// The family's indigo-to-violet background. It fills its parent and stops taps.
Widget<engine::Image> Backdrop(Ref<Object> parent);
/// A dark veil that fills its parent and stops taps.
Widget<engine::Image> Scrim(Ref<Object> parent, std::string name = "Scrim");
/// The part of the screen that no notch covers.
Widget<Object> SafeArea(Ref<Object> parent);

/// A flat, rounded plate.
Widget<engine::Image> Plate(Ref<Object> parent, std::string name, Vec2 size, Color color = kWell,
                            float radius = kTileRadius);
/// A raised card with a soft shadow. It stops taps.
Widget<engine::Image> Card(Ref<Object> parent, std::string name, Vec2 size, Color color = kCard);
Widget<engine::Image> Divider(Ref<Object> parent, float width);

struct PageParts {
    /// Covers the screen; activate it to show the page.
    Widget<Object> root;
    /// The strip along the top of the safe area. Its right end is free.
    Widget<Object> header;
    Widget<engine::Label> title;
    /// "Button-Back". Hide it on a page with no way back.
    Widget<engine::Button> back;
    /// The safe area below the header: at least 1080 x 1600 upright. It eases in on each activation.
    Widget<Object> content;
};

/// A whole screen on the backdrop.
PageParts Page(Ref<Object> parent, std::string name, std::string title);

struct ModalParts {
    /// The scrim; activate it to show the dialog.
    Widget<Object> root;
    Widget<engine::Image> card;
};

/// A card over a scrim that stops taps. It is made active, and eases in on each activation.
ModalParts Modal(Ref<Object> parent, std::string name, Vec2 cardSize);

}  // namespace look
