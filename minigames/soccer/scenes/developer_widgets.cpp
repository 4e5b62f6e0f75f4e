/*
 * Builds the controls that the developer screens share: titled rows, sliders with a value beside
 * them, and the keeper's steering buttons. The functions only lay things out and return
 * references, leaving it to the caller to connect them.
 */
#include "minigames/soccer/scenes/developer_widgets.h"

#include "framework/look/look.h"
#include "minigames/soccer/tuning/gk_horizontal_fly_debug.h"

namespace SoccerStrike {

namespace anchor = look::anchor;

look::Widget<Object> AddTitledRow(Ref<Object> parent, const std::string& title) {
    const look::Widget<Object> row = look::Area(parent, "Row", {940, look::kTouchSize});
    look::Body(row, title, {300, 100})
        .TextSize(look::kCaptionTextSize)
        .Aligned(engine::Align::Left)
        .Dock(anchor::kLeft);
    return row;
}

Dial AddDial(Ref<Object> parent, const std::string& title) {
    const Ref<Object> row = AddTitledRow(parent, title);
    // The title's 300 and the value's 170 leave 470 of the row's 940, enough for a slider of 440.
    // It sits right of the centre because the title is the wider one. The value starts empty, so
    // the caller has to fill it in.
    return {look::Slider(row, "Slider-" + title, 440).At(50, 0), look::Heading(row, "", {170, 60})
                                                                     .Named("Value-" + title)
                                                                     .TextSize(40)
                                                                     .Tinted(look::kGold)
                                                                     .Dock(anchor::kRight)};
}

Ref<GKHorizontalFlyDebug> AddKeeperButtons(Ref<Object> safeArea) {
    constexpr float kSide = 220;
    const Vec2 gap{look::kMargin, 220};
    const Ref<GKHorizontalFlyDebug> panel = safeArea->Add<GKHorizontalFlyDebug>();
    // Both buttons start hidden, and the panel keeps the references through which they can be
    // shown.
    panel->_buttonGKLeft = look::IconButton(safeArea, "Button-Left", "chevron_left", look::kSky, kSide)
                               .Dock(anchor::kBottomLeft, gap)
                               .Hidden();
    panel->_buttonGKRight = look::IconButton(safeArea, "Button-Right", "chevron_right", look::kSky, kSide)
                                .Dock(anchor::kBottomRight, gap)
                                .Hidden();
    return panel;
}

}  // namespace SoccerStrike
