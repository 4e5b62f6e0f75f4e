#pragma once

#include <string>
#include <vector>

#include "engine/ui/toggle.h"
#include "framework/look/widget.h"

namespace look {

/// A sliding on/off switch, 170 x 120 to the finger.
Widget<engine::Toggle> Switch(Ref<Object> parent, std::string name, bool on = false);
/// A box with a tick, 120 x 120 to the finger.
Widget<engine::Toggle> CheckBox(Ref<Object> parent, std::string name, bool on = false);
/// A tile that lights up and gets a tick while it is on. `text` may be empty, with pictures put inside.
Widget<engine::Toggle> ChoiceTile(Ref<Object> parent, std::string name, std::string text, Vec2 size,
                                  Ref<engine::ToggleGroup> group = {});

/// Toggles side by side, of which exactly one is on.
class SegmentBar : public engine::ToggleGroup {
public:
    /// Each is named after its text.
    Refs<engine::Toggle> toggles;
    /// Raised for every change, by a tap or by Select.
    engine::Event<int> Changed;

    int Selected() const;
    void Select(int index);
};

/// Starts with the first option on.
Widget<SegmentBar> Segments(Ref<Object> parent, std::string name, const std::vector<std::string>& options,
                            Vec2 size = {840, kTouchSize});

}  // namespace look
