#pragma once

#include "framework/look/widget.h"
#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

class GKHorizontalFlyDebug;

/// A slider with a title before it and its value after it.
struct Dial {
    Ref<engine::Slider> slider;
    Ref<engine::Label> label;
};

/// The slider is named "Slider-" and the title.
Dial AddDial(Ref<Object> parent, const std::string& title);
/// A row with a title at its left end, to dock a control at the right one.
look::Widget<Object> AddTitledRow(Ref<Object> parent, const std::string& title);
/// The two buttons that steer the keeper, on the panel that works them.
Ref<GKHorizontalFlyDebug> AddKeeperButtons(Ref<Object> safeArea);

}  // namespace SoccerStrike
